/*
 * Hands out the popup through its link and supplies the setup step that gives it the skins menu
 * and the map's controllers.
 */
#include "game/progression/pre_level/next_level_info_context.h"

#include "game/progression/map/task_ui_controllers.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/ui/menus/skins_menu_context.h"

namespace nebrix {

ENGINE_COMPONENT(NextLevelInfoContext);

void NextLevelInfoContext::Describe(engine::Fields& fields) {
    fields.Required("nextLevelInfoMenuLink", _nextLevelInfoMenuLink);
    fields.Required("taskUIControllers", _taskUIControllers);
    fields.Required("skinsMenu", _skinsMenu);
}

NextLevelInfoMenu& NextLevelInfoContext::GetMenu() {
    // Both refs are read when the link calls the lambda, so they have to be filled by then.
    return _nextLevelInfoMenuLink.GetInstance(
        [this](NextLevelInfoMenu& menu) { menu.Initialize(*_skinsMenu, *_taskUIControllers); });
}

}  // namespace nebrix
