/*
 * Registers the component, binds its two required fields and connects the button's click to an
 * action supplied at run time.
 */
#include "game/core/controls/choose_mode.h"

#include "engine/ui/controls/button.h"

namespace nebrix {

ENGINE_COMPONENT(ChooseMode);

void ChooseMode::Describe(engine::Fields& fields) {
    fields.Required("activeOutline", _activeOutline);
    fields.Required("button", _button);
}

void ChooseMode::Init(std::function<void()> action) {
    _button->onClick.Connect(this, std::move(action));
}

}  // namespace nebrix
