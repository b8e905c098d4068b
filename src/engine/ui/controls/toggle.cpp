/*
 * Switches two nodes and two action lists by one flag. A change through SetOn updates the look,
 * runs the matching actions and then emits onChanged.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    fields.Optional("isOn", _isOn);
    fields.Optional("onLook", _onLook);
    fields.Optional("offLook", _offLook);
    fields.Optional("radio", _radio);
    fields.Optional("whenOn", _onActions);
    fields.Optional("whenOff", _offActions);
    fields.Operation("SetOn", this, &Toggle::SetOn);
    Control::Describe(fields);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    SetOnSilently(_isOn);
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_onLook) _onLook->SetActive(on);
    if (_offLook) _offLook->SetActive(!on);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    if (on && _radio) {
        for (Node* sibling : node().parent()->children()) {
            Toggle* other = sibling->Get<Toggle>();
            // This toggle is among the siblings but still off, so the call on itself returns at
            // once. The other radio toggles are off, and have notified, before this one turns on.
            if (other && other->_radio) other->SetOn(false);
        }
    }
    SetOnSilently(on);
    (on ? _onActions : _offActions).Invoke();
    onChanged.Emit(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsUsable()) SetOn(_radio || !_isOn);
}

}  // namespace engine
