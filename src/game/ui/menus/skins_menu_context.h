#pragma once

#include "game/services/soft_link.h"
#include "game/skins/ui/skins_menu.h"

namespace nebrix {

/// Holds a menu scene's skins screen, which is made on first use.
class SkinsMenuContext final : public engine::Component {
public:
    /// Null in a scene without a skins screen.
    static SkinsMenuContext* OfScene();

    void Describe(engine::Fields& fields) override { _link.Describe(fields); }
    SkinsMenu& GetMenu();

private:
    SoftLink<SkinsMenu> _link;
};

}  // namespace nebrix
