#pragma once

#include "engine/base/signal.h"
#include "game/economy/daily_tasks/daily_tasks_data_manager.h"

namespace nebrix {

class BaseBonus;

/// The tasks that have been completed and not yet announced, newest first.
class CompletedDailyTasksStack {
public:
    engine::Signal<> onTaskAddedToStack;

    void AddTaskToCompletedStack(std::shared_ptr<DailyTask> task);
    /// Null when there is none.
    std::shared_ptr<DailyTask> TryGetNextDailyTask();

private:
    DailyTaskSet _completedTasks;
};

/// Today's tasks. It records which rewards were claimed; the goals popup grants them.
class DailyTasks {
public:
    /// At start-up, after the skins.
    static void Initialize();
    /// Replaces the set if the day has changed.
    static void TryGenerateNewTasks();
    /// Makes the next check draw a new set.
    static void NextDayTestTools();

    static const DailyTaskSet& dailyTasks();
    static CompletedDailyTasksStack& completedTasksStack();
    static engine::Signal<const DailyTask&>& taskProgressIncreased();

    static bool HasCompletedTasks();
    static bool IsAllCompleted();
    static bool HasAvailableRewards();
    static bool IsClaimedReward(const DailyTask& task);
    static void TaskRewardClaimed(const DailyTask& task);
    static const BaseBonus& GetBonusForCompletingAllTasks();
    static bool IsClaimedMainReward();
    static void MainRewardClaimed();
    static void SaveLastTimeOpenedDailyTasksMenu();
};

}  // namespace nebrix
