#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Image;

/// A value along the node's width, shown by the fill of an image and the place of a handle in its parent.
class Slider final : public Control, public IDragHandler {
public:
    Signal<float> onChanged;

    void Describe(Fields& fields) override;

    float value() const { return _value; }
    /// Kept within the range. Notifies when the value changes.
    void SetValue(float value);

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const Pointer& pointer) override;
    void Show();

    Ref<Image> _fill;
    Ref<Node> _handle;
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}  // namespace engine
