#pragma once

#include "engine/scene/template.h"

namespace nebrix {

class AfterGameMenu;
class AfterGameSubMenu;

/// The templates of the screen that ends a story match.
class AfterGameFactory {
public:
    void Describe(engine::Fields& fields);

    /// A new menu on the HUD, inactive until it is shown.
    AfterGameMenu& GetAfterGame() const;
    /// Adds what the current mode shows beside the tasks.
    void TryAddSubMenus(AfterGameMenu& menu) const;

private:
    engine::Template<AfterGameMenu> _menu;
    engine::Template<AfterGameSubMenu> _timeClock;
    engine::Template<AfterGameSubMenu> _leaderBoard;
    engine::Template<AfterGameSubMenu> _locationCompletePercentUI;
};

}  // namespace nebrix
