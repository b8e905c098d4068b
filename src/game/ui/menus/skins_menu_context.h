#pragma once

#include "game/skins/ui/skins_menu.h"

namespace nebrix {

/// Holds a menu scene's skins screen, which is made on first use.
class SkinsMenuContext final : public engine::Component {
public:
    SkinsMenu& GetMenu();
};

}  // namespace nebrix
