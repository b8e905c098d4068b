/*
 * Draws a day's tasks and stores them as indices into the design asset, or rebuilds them from
 * those indices. GetTasks decides between the two by the stored date, and first reports the
 * failures of the old set where they count. New and restored sets both pass through LoadTasks, so
 * the preferences are the single source of what a set contains. The counters raised here are not
 * reset with the day.
 */
#include "game/economy/daily_tasks/daily_tasks_data_manager.h"

#include "engine/base/random.h"
#include "game/economy/daily_tasks/daily_task.h"
#include "game/economy/daily_tasks/daily_tasks_prefs.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::DateTime;
using engine::Dice;
using platform::Prefs;
using Keys = DailyTasksPrefs;

const DailyTasksBase& Base() {
    return DailyTasksBase::LoadFromResources();
}

std::optional<DateTime> LoadDate(std::string_view key) {
    // A date that can't be parsed gives no value, and that compares unequal to every day.
    return DateTime::Parse(Prefs().GetString(key));
}

/// Null when the stored index lies outside the list.
template <class T>
const T* LoadChoice(const std::vector<T>& list, std::string_view key) {
    const int index = Prefs().GetInt(key);
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// Of two containers that exclude each other, the earlier one stays.
std::vector<int> GetAvailableTaskDataContainers() {
    const auto& containers = Base().tasksContainers;
    std::vector<int> available(containers.size());
    std::iota(available.begin(), available.end(), 0);
    // Walks from the back, so that a later container meets the earlier ones while they are still
    // listed. If 0 and 1 exclude each other, 1 finds 0 and is erased; 0 then no longer finds 1 and
    // stays. Only a container's own list is consulted, so both have to name each other for this to
    // hold.
    for (int index = static_cast<int>(containers.size()) - 1; index >= 0; --index) {
        const auto isExcluded = [&](int other) {
            return std::ranges::count(containers[index].excludedTasks, containers[other].kind) > 0;
        };
        if (!containers[index].CanChoose() || std::ranges::any_of(available, isExcluded)) std::erase(available, index);
    }
    return available;
}

/// Empty when the stored set names something that the design no longer has.
DailyTaskSet LoadTasks() {
    // One bad index rejects the whole set, since a partial one would shift neither places nor
    // rewards correctly; GetTasks then draws anew.
    if (!LoadChoice(Base().bonusesForCompletingAllTasks, Keys::kMainRewardIndex)) return {};
    DailyTaskSet tasks;
    for (int i = 0; i < Base().tasksCount; ++i) {
        const auto* container = LoadChoice(Base().tasksContainers, Keys::Container(i));
        const DailyTaskData* variant = container ? LoadChoice(container->dailyTaskData, Keys::Variant(i)) : nullptr;
        if (!variant) return {};
        // The task keeps a reference to its variant, so the loaded asset must outlive it.
        tasks.push_back(std::make_shared<DailyTask>(i, container->kind, *variant));
    }
    return tasks;
}

DailyTaskSet GenerateTasks(DateTime today) {
    std::vector<int> available = GetAvailableTaskDataContainers();
    // Taking the first entries of a shuffled list gives distinct containers: {5, 0, 7, 2} yields
    // 5, 0 and 7 for three tasks. The design must leave at least tasksCount containers available,
    // or at() throws.
    Dice().Shuffle(available);
    for (int i = 0; i < Base().tasksCount; ++i) {
        const int container = available.at(i);
        const auto variants = static_cast<int>(Base().tasksContainers[container].dailyTaskData.size());
        Prefs().SetInt(Keys::Container(i), container);
        Prefs().SetInt(Keys::Variant(i), Dice().Range(0, variants));
        Prefs().SetBool(Keys::Claimed(i), false);
        // Has to be cleared before LoadTasks, because a task takes up the stored progress of its
        // place when it is created.
        Prefs().SetInt(Keys::Progress(i), 0);
    }
    Prefs().SetBool(Keys::kClaimedMainReward, false);
    Prefs().SetInt(Keys::kMainRewardIndex,
                   Dice().Range(0, static_cast<int>(Base().bonusesForCompletingAllTasks.size())));
    Prefs().SetString(Keys::kGeneratedDate, today.ToString());

    DailyTaskSet tasks = LoadTasks();
    // Runs for a freshly drawn set only; a restored one skips it.
    for (const auto& task : tasks) task->OnTaskGenerated();
    return tasks;
}

void ReportFailures(const DailyTaskSet& tasks) {
    for (const auto& task : tasks) {
        if (!task->IsCompleted()) DailyTasksDataManager::Report(*task, Keys::kFailedCount, "DailyFailed");
    }
    // With one of three completed, two tasks are reported and this counter stays. The test for
    // empty is needed because none_of is true for an empty range.
    if (!tasks.empty() && std::ranges::none_of(tasks, &DailyTask::IsCompleted))
        DailyTasksDataManager::RaiseCounter(Keys::kAllFailedCount);
}

}  // namespace

DailyTaskSet DailyTasksDataManager::GetTasks(DateTime today) {
    if (IsGeneratedFor(today)) {
        // If today's set can't be restored, control falls through to a new draw without reporting
        // failures.
        if (DailyTaskSet tasks = LoadTasks(); !tasks.empty()) return tasks;
    } else if (LoadDate(Keys::kGeneratedDate) &&
               LoadDate(Keys::kLastOpenedDate) == today - engine::TimeSpan::FromDays(1)) {
        // Only a player who looked at yesterday's tasks can be said to have failed them.
        ReportFailures(LoadTasks());
    }
    // Comes after the report, because it overwrites the choices and the progress from which the
    // old set is rebuilt.
    return GenerateTasks(today);
}

bool DailyTasksDataManager::IsGeneratedFor(DateTime today) {
    return LoadDate(Keys::kGeneratedDate) == today;
}

void DailyTasksDataManager::Report(const DailyTask& task, std::string_view counterPrefix, const std::string& event) {
    const int count = RaiseCounter(std::string(counterPrefix) + engine::EnumName(task.kind()));
    // Always the English name, so that one task isn't split by the player's language in analytics.
    BaseAnalyticsController::SendCustom(event, {{engine::Localization::TranslateTo("en", task.nameTerm()), count}});
}

int DailyTasksDataManager::RaiseCounter(std::string_view key) {
    // The sum is formed as a double, so the addition itself can't overflow an int.
    Prefs().SetInt(key, engine::RoundToInt(Prefs().GetInt(key) + 1.0));
    return Prefs().GetInt(key);
}

}  // namespace nebrix
