/*
 * Holds the day's set of tasks and turns each progress step into a broadcast and, when the task is
 * done, into counters, analytics and an entry for the announcement stack. TakeTodaysTasks fills
 * the set and connects every task; from then on control comes back through those connections.
 * Claims are not kept in the tasks but in preferences, under the task's place in the set, and
 * drawing a new set clears them. Initialize has to run first, because the queries only read the
 * set and do not load it.
 */
#include "game/economy/daily_tasks/daily_tasks.h"

#include "engine/base/time.h"
#include "engine/host/application.h"
#include "game/economy/daily_tasks/daily_task.h"
#include "game/economy/daily_tasks/daily_tasks_prefs.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;
using Keys = DailyTasksPrefs;

DailyTaskSet& Tasks() {
    static engine::UntilShutdown<DailyTaskSet> tasks;
    return tasks.Get();
}

engine::DateTime DaysAgo(int days) {
    return engine::Clock::Now().date() - engine::TimeSpan::FromDays(days);
}

// The set is checked after the task itself is reported and stacked, so the last task of the day
// sends both events. The joint counter is kept under the kind of the task that finished the set:
// if a KillCountDailyTask comes last, its key ends in that name.
void OnTaskCompleted(const std::shared_ptr<DailyTask>& task) {
    DailyTasksDataManager::Report(*task, Keys::kCompletedCount, "DailyDone");
    DailyTasks::completedTasksStack().AddTaskToCompletedStack(task);
    if (!DailyTasks::IsAllCompleted()) return;

    const int done =
        DailyTasksDataManager::RaiseCounter(std::string(Keys::kAllCompletedCount) + engine::EnumName(task->kind()));
    const std::string tally = engine::Format("Done - {0}, Failed - {1}", done, Prefs().GetInt(Keys::kAllFailedCount));
    BaseAnalyticsController::SendCustom("ThreeDailyDone", {{"DoneAndFailedAllTasks", tally}});
}

void OnProgressIncreased(const std::shared_ptr<DailyTask>& task) {
    DailyTasks::taskProgressIncreased().Emit(*task);
    if (task->IsCompleted()) OnTaskCompleted(task);
}

void TakeTodaysTasks() {
    // Old tasks are disposed of before new ones exist. The completed stack may keep one alive, and
    // it would otherwise go on storing steps under a place that now belongs to a new task.
    for (const auto& task : Tasks()) task->Dispose();
    Tasks() = DailyTasksDataManager::GetTasks(DaysAgo(0));
    for (const auto& task : Tasks()) {
        // The index is captured instead of the shared pointer, which would make the task own
        // itself through its own signal. The lookup works because a task's index equals its
        // position in the set.
        task->onProgressIncreased.ConnectForever([index = task->index()] { OnProgressIncreased(Tasks().at(index)); });
    }
}

}  // namespace

void CompletedDailyTasksStack::AddTaskToCompletedStack(std::shared_ptr<DailyTask> task) {
    _completedTasks.push_back(std::move(task));
    onTaskAddedToStack.Emit();
}

std::shared_ptr<DailyTask> CompletedDailyTasksStack::TryGetNextDailyTask() {
    // Takes from the back: after A and then B were added, the calls return B, A and then null.
    if (_completedTasks.empty()) return nullptr;
    std::shared_ptr<DailyTask> task = std::move(_completedTasks.back());
    _completedTasks.pop_back();
    return task;
}

void DailyTasks::Initialize() {
    TakeTodaysTasks();
    // Ten days ago can't pass for yesterday, so a player who has never opened the menu isn't
    // reported as having failed.
    if (!Prefs().HasKey(Keys::kLastOpenedDate)) Prefs().SetString(Keys::kLastOpenedDate, DaysAgo(10).ToString());
}

void DailyTasks::TryGenerateNewTasks() {
    // Any stored date other than today's counts as a new day, a later one too, as after the clock
    // was set back.
    if (!DailyTasksDataManager::IsGeneratedFor(DaysAgo(0))) TakeTodaysTasks();
}

void DailyTasks::NextDayTestTools() {
    // Only the date moves; the current set stays in use until TryGenerateNewTasks runs.
    Prefs().SetString(Keys::kGeneratedDate, DaysAgo(1).ToString());
}

const DailyTaskSet& DailyTasks::dailyTasks() {
    return Tasks();
}

CompletedDailyTasksStack& DailyTasks::completedTasksStack() {
    static engine::UntilShutdown<CompletedDailyTasksStack> stack;
    return stack.Get();
}

engine::Signal<const DailyTask&>& DailyTasks::taskProgressIncreased() {
    static engine::Signal<const DailyTask&> signal;
    return signal;
}

bool DailyTasks::HasCompletedTasks() {
    return std::ranges::any_of(Tasks(), &DailyTask::IsCompleted);
}

bool DailyTasks::IsAllCompleted() {
    // all_of is true for an empty range, so without the first test an empty set would count as
    // completed.
    return !Tasks().empty() && std::ranges::all_of(Tasks(), &DailyTask::IsCompleted);
}

bool DailyTasks::HasAvailableRewards() {
    const auto isClaimable = [](const auto& task) { return task->IsCompleted() && !IsClaimedReward(*task); };
    // With three completed and claimed tasks this is still true until the main reward is claimed
    // as well.
    return std::ranges::any_of(Tasks(), isClaimable) || (IsAllCompleted() && !IsClaimedMainReward());
}

bool DailyTasks::IsClaimedReward(const DailyTask& task) {
    return Prefs().GetBool(Keys::Claimed(task.index()));
}

void DailyTasks::TaskRewardClaimed(const DailyTask& task) {
    Prefs().SetBool(Keys::Claimed(task.index()), true);
}

const BaseBonus& DailyTasks::GetBonusForCompletingAllTasks() {
    // The index was drawn together with the set, so the bonus stays the same all day and across
    // restarts.
    return *DailyTasksBase::LoadFromResources().bonusesForCompletingAllTasks.at(Prefs().GetInt(Keys::kMainRewardIndex));
}

bool DailyTasks::IsClaimedMainReward() {
    return Prefs().GetBool(Keys::kClaimedMainReward);
}

void DailyTasks::MainRewardClaimed() {
    Prefs().SetBool(Keys::kClaimedMainReward, true);
}

void DailyTasks::SaveLastTimeOpenedDailyTasksMenu() {
    Prefs().SetString(Keys::kLastOpenedDate, DaysAgo(0).ToString());
}

}  // namespace nebrix
