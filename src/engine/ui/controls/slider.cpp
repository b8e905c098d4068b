/*
 * Turns a press or drag along the track into a value, and shows it by an image's fill and a
 * handle's anchors. Changes from the pointer pass through SetValue, which updates the look before
 * it notifies.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/image.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    fields.Optional("value", _value);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    Control::Describe(fields);
}

void Slider::OnCreate() {
    Control::OnCreate();
    Show();
}

void Slider::SetValue(float value) {
    // Clamping comes last, so the range wins over rounding.
    value = glm::clamp(_wholeNumbers ? static_cast<float>(RoundHalfEven(value)) : value, _min, _max);
    const bool changes = std::exchange(_value, value) != value;
    Show();
    if (changes) onChanged.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsUsable()) return;
    const Rect track = rect().localRect();
    // With a track from -100 to 100 and a range of 0 to 10, a pointer at 50 gives 0.75 and so 7.5,
    // before SetValue rounds and clamps.
    SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, rect().ToLocal(pointer.position).x)));
}

void Slider::Show() {
    const float amount = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(amount);
    if (!_handle) return;
    RectTransform& handle = RectTransform::Of(*_handle);
    handle.SetAnchors({amount, handle.anchorMin().y}, {amount, handle.anchorMax().y});
}

}  // namespace engine
