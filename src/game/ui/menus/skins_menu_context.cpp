#include "game/ui/menus/skins_menu_context.h"

namespace nebrix {

ENGINE_COMPONENT(SkinsMenuContext);

SkinsMenu& SkinsMenuContext::GetMenu() {
    // TODO: skins menu: make it from a SoftLink, and register it as an overlay.
    SkinsMenu* menu = node().Get<SkinsMenu>();
    return menu ? *menu : node().Add<SkinsMenu>();
}

}  // namespace nebrix
