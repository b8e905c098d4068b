#pragma once

#include <vector>

#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

/// An event is named by its mode code, which tells its family and its variant within that.
enum class EventFamily { GoldenFever, Oddity, CollectingObjects, EnemiesHunt, TimeIncreasing };

/// Throws for a mode that is no event.
EventFamily FamilyOf(GameModeTypes event);

/// Counted from 0 within the family.
int SubTypeOf(GameModeTypes event);

GameModeTypes ModeOf(ZintsEventType subType);
GameModeTypes ModeOf(OddityEventType subType);

/// In the order of their sub-types.
std::vector<GameModeTypes> VariantsOf(EventFamily family);

}  // namespace nebrix
