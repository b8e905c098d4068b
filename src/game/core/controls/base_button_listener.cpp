/*
 * Passes clicks on the node's Button to the virtual OnClick, starting from OnStart, when the
 * connection is made.
 */
#include "game/core/controls/base_button_listener.h"

#include "engine/ui/controls/button.h"

namespace nebrix {

ENGINE_COMPONENT(BaseButtonListener);

void BaseButtonListener::Describe(engine::Fields& fields) {
    fields.Operation("Show", this, &BaseButtonListener::Show);
    fields.Operation("Hide", this, &BaseButtonListener::Hide);
}

// Looked up on each call and not stored; AfterLoad calls it too, so the Button is already required
// at load.
engine::Button& BaseButtonListener::button() const {
    return node().Require<engine::Button>();
}

void BaseButtonListener::SetInteractable(bool isInteractable) {
    button().SetInteractable(isInteractable);
}

void BaseButtonListener::OnStart() {
    button().onClick.Connect(this, &BaseButtonListener::OnClick);
}

void BaseButtonListener::OnClick() {
    // On a copy, because the action may replace itself.
    if (const auto onClick = _onClick) onClick();
}

}  // namespace nebrix
