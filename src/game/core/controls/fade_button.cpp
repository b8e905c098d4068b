/*
 * Turns the release of a pointer into a click on the referenced button, unless interactable is off
 * at that moment.
 */
#include "game/core/controls/fade_button.h"

#include "engine/ui/controls/button.h"

namespace nebrix {

ENGINE_COMPONENT(FadeButton);

void FadeButton::Describe(engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("interactable", interactable);
}

void FadeButton::OnPointerUp(const engine::Pointer&) {
    if (interactable) _button->Click();
}

}  // namespace nebrix
