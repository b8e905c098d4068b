/*
 * Publishes the newly created component as the shared `menuState` and stores the IsFirstSpined
 * mark.
 */
#include "game/ui/menus/menu_state.h"

#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {

ENGINE_COMPONENT(MenuState);

void MenuState::OnCreate() {
    menuState = this;
    platform::Prefs().SetBool(PlayerPrefsController::IsFirstSpined, true);
}

}  // namespace nebrix
