#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A switch that shows its `onLook` node or its `offLook` node. A `radio` toggle switches its siblings off, and stays
/// on when it is pressed again.
class Toggle final : public Control {
public:
    Signal<bool> onChanged;

    void Describe(Fields& fields) override;

    bool isOn() const { return _isOn; }
    /// Notifies when the value changes.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnCreate() override;
    void OnPointerClick(const Pointer&) override;

    Ref<Node> _onLook;
    Ref<Node> _offLook;
    ActionList _onActions;
    ActionList _offActions;
    bool _isOn = false;
    bool _radio = false;
};

}  // namespace engine
