/*
 * Forgets the match facts when a run ends, and looks up and removes the bots that contest tasks
 * are measured against.
 */
#include "game/progression/tasks/in_game_task_data.h"

#include "engine/host/application.h"
#include "game/progression/design/global_game_data.h"

namespace nebrix {

const engine::Connection InGameTaskData::kForgetAtRunEnd = engine::Application::onRunEnded().ConnectForever([] {
    _isBossKilled = _playerWasKilled = false;
    _isIAmAlive = true;
    ResetContestTargets();
});

engine::Ref<IEatable> InGameTaskData::GetContestTasksTarget(int slot) {
    const engine::Ref<IEatable>* bot = TryGetContestTasksTarget(slot);
    return bot ? *bot : nullptr;
}

void InGameTaskData::RemoveContestTarget(engine::Ref<IEatable> bot) {
    // Goes through all slots without stopping at a match, since one bot may be the target of
    // several tasks.
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        if (GetContestTasksTarget(slot) == bot) _contestTasksTarget.Remove(slot);
    }
}

}  // namespace nebrix
