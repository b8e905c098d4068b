/*
 * Instantiates the after-game menu on the main canvas and picks at most one extra panel for it by
 * the type of the current mode. The caller gets the menu first and then passes it in for the
 * panel.
 */
#include "game/hud/after_game/after_game_factory.h"

#include "game/core/state/local_information.h"
#include "game/hud/after_game/after_game_menu.h"
#include "game/hud/after_game/after_game_sub_menu.h"
#include "game/hud/hud_support.h"

namespace nebrix {

void AfterGameFactory::Describe(engine::Fields& fields) {
    fields.Optional("menu", _menu);
    fields.Optional("timeClock", _timeClock);
    fields.Optional("leaderBoard", _leaderBoard);
    fields.Optional("locationCompletePercentUI", _locationCompletePercentUI);
}

AfterGameMenu& AfterGameFactory::GetAfterGame() const {
    return _menu.Instantiate(*LocalInformation::mainCanvas);
}

void AfterGameFactory::TryAddSubMenus(AfterGameMenu& menu) const {
    const auto add = [&](const engine::Template<AfterGameSubMenu>& design) {
        // The panel becomes a child of the menu's node and takes its figures before the menu
        // stores it, so it is ready when the menu shows it.
        AfterGameSubMenu& subMenu = design.Instantiate(menu.node());
        subMenu.Initialize();
        menu.AddSubMenu(subMenu);
    };
    switch (CurrentModeType()) {
        using enum GameModeTypes;
        case Unlimited: return add(_timeClock);
        case Solo: return add(_locationCompletePercentUI);
        case Classic:
        case DeathMatch:
        case BattleRoyale:
        case PvP:
        case PvPUnlimited: return add(_leaderBoard);
        // A mode without a case above adds no panel.
        default: return;
    }
}

}  // namespace nebrix
