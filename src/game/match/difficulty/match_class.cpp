/*
 * Sorts the current game mode into the few traits that difficulty needs, by comparing its
 * handler's exact type with fixed lists. The result is built anew on each call, so it follows the
 * current mode.
 */
#include "game/match/difficulty/match_class.h"

#include "game/core/state/application_controller.h"
#include "game/match/modes/story/battle_royale_game_mode_handler.h"
#include "game/match/modes/story/clearing_handlers.h"
#include "game/match/modes/story/duel_handlers.h"
#include "game/match/modes/story/elimination_game_mode_handler.h"
#include "game/match/modes/story/race_handlers.h"

namespace nebrix {
namespace {

/// Exactly: a mode that only borrows a story mode's rules is not that mode.
template <class... Handlers>
bool IsOneOf(const BaseGameModeHandler& mode) {
    // typeid looks at the object's dynamic type, so a handler derived from a listed one does not
    // match, as it would with dynamic_cast.
    return ((typeid(mode) == typeid(Handlers)) || ...);
}

}  // namespace

MatchClass MatchClass::Current() {
    const auto mode = CurrentMode();
    const bool hasBots = IsOneOf<ClassicGameModeHandler, DeathMatchGameModeHandler, BattleRoyaleGameModeHandler,
                                 EliminationGameModeHandler, BossGameModeHandler, PvPUnlimitedGameModeHandler>(*mode);
    const bool isAlone = IsOneOf<SoloGameModeHandler, UnlimitedGameModeHandler>(*mode);
    // isDzen rules out a story match but leaves the other traits as the mode gives them.
    return {.isStory = (hasBots || isAlone) && !ApplicationController::isDzen,
            .hasBots = hasBots,
            .hasManyEatableBots = IsOneOf<DeathMatchGameModeHandler>(*mode),
            .isSolo = IsOneOf<SoloGameModeHandler>(*mode)};
}

}  // namespace nebrix
