#pragma once

#include "engine/base/date_time.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

/// In `Cooldown` an event runs, but its free match is spent.
enum class GameEventState : uint8_t { Disabled, Enabled, Cooldown };

/// The stored state of every event, and the position of the rotation.
class EventModesPrefs {
public:
    static GameEventState LoadEventState(GameModeTypes event);
    /// A time that cannot be read is now. The start is then stored as that, or the event would never end.
    static engine::DateTime LoadEventStartTime(GameModeTypes event);
    static engine::DateTime LoadEventCooldownTime(GameModeTypes event);
    static engine::TimeSpan LoadBonusTime(GameModeTypes event);

    static void StartEvent(GameModeTypes event);
    static void StartEventCooldown(GameModeTypes event);
    static void StopEventCooldown(GameModeTypes event);
    static void StopEvent(GameModeTypes event);
    static void SaveBonusTime(GameModeTypes event, engine::TimeSpan bonus);

    static bool HasLoopPosition();
    static int LoadLoopPosition();
    static void SaveLoopPosition(int position);
};

}  // namespace nebrix
