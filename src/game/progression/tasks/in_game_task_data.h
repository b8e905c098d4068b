#pragma once

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"

namespace nebrix {

class IEatable;

/// What has happened in this match that the task checks cannot measure for themselves.
class InGameTaskData {
public:
    static bool GetIsBossKilled() { return _isBossKilled; }
    static void SetIsBossKilled(bool isKilled) { _isBossKilled = isKilled; }
    /// False from the player's death to the respawn.
    static bool GetIAmAlive() { return _isIAmAlive; }
    static void SetIAmAlive(bool isAlive) { _isIAmAlive = isAlive; }
    /// True from the player's first death to the end of the match.
    static bool GetPlayerWasKilled() { return _playerWasKilled; }
    static void SetPlayerWasKilled(bool wasKilled) { _playerWasKilled = wasKilled; }

    // The bot that the task in an active slot asks to outdo.
    static void AddContestTarget(int slot, engine::Ref<IEatable> bot) { _contestTasksTarget[slot] = bot; }
    static const engine::Ref<IEatable>* TryGetContestTasksTarget(int slot) { return _contestTasksTarget.Find(slot); }
    /// Unset when the slot has none.
    static engine::Ref<IEatable> GetContestTasksTarget(int slot);
    static void RemoveContestTarget(engine::Ref<IEatable> bot);
    static void ResetContestTargets() { _contestTasksTarget.clear(); }

private:
    static inline bool _isBossKilled = false;
    static inline bool _isIAmAlive = true;
    static inline bool _playerWasKilled = false;
    static inline engine::OrderedMap<int, engine::Ref<IEatable>> _contestTasksTarget;
    /// A start in the same process begins with no match.
    static const engine::Connection kForgetAtRunEnd;
};

}  // namespace nebrix
