#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Button final : public Control {
public:
    /// After the calls that the data binds to `onClick`.
    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;

    void Describe(Fields& fields) override;

    /// Does all that a click does, whether or not the button could be pressed.
    void Click();

private:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;

    ActionList _clickActions;
    bool _pressed = false;
};

}  // namespace engine
