/*
 * Finds the scene's skins context and gives out its screen, which joins the scene's overlays when
 * the link creates it.
 */
#include "game/ui/menus/skins_menu_context.h"

#include "engine/scene/world.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {

ENGINE_COMPONENT(SkinsMenuContext);

SkinsMenuContext* SkinsMenuContext::OfScene() {
    return engine::World::Find<SkinsMenuContext>();
}

SkinsMenu& SkinsMenuContext::GetMenu() {
    return _link.GetInstance([](SkinsMenu& menu) { UIOverlaysController::OfScene().Add(menu.node()); });
}

}  // namespace nebrix
