/*
 * Turns pointer events into down, up and click signals, with presses and clicks counting only
 * while usable.
 */
#include "engine/ui/controls/button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    fields.Optional("onClick", _clickActions);
    fields.Operation("Click", this, &Button::Click);
    Control::Describe(fields);
}

void Button::Click() {
    _clickActions.Invoke();
    onClick.Emit();
}

void Button::OnPointerDown(const Pointer&) {
    _pressed = IsUsable();
    if (_pressed) onDown.Emit();
}

// Answers an accepted press even if the button has become unusable since.
void Button::OnPointerUp(const Pointer&) {
    if (std::exchange(_pressed, false)) onUp.Emit();
}

void Button::OnPointerClick(const Pointer&) {
    if (IsUsable()) Click();
}

}  // namespace engine
