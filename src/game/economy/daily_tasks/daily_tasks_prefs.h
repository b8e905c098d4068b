/*
 * Names the preferences that hold the day's set and the counters. Keys with an index are reused by
 * each new set, while those ending in a kind's name run on across days. Changing a text here, or a
 * kind's name, cuts off what is already stored.
 */
#pragma once

#include <string>

#include "engine/base/text_format.h"

namespace nebrix {

/// The stored keys of the daily tasks.
struct DailyTasksPrefs {
    static constexpr std::string_view kGeneratedDate = "_GENERATED_DAILY_TASKS_DATE_TIME";
    static constexpr std::string_view kLastOpenedDate = "_GENERATED_DAILY_TASKS_LAST_TIME_OPENED_DAILY_TASKS_MENU";
    // A position in bonusesForCompletingAllTasks.
    static constexpr std::string_view kMainRewardIndex = "_GENERATED_DAILY_TASKS_MAIN_REWARD_INDEX";
    static constexpr std::string_view kClaimedMainReward = "_GENERATED_DAILY_TASKS_CLAIMED_MAIN_REWARD";
    // Used as it stands, without a kind's name after it.
    static constexpr std::string_view kAllFailedCount = "_GENERATED_DAILY_TASK_ALL_TASKS_FAILED_COUNT";
    static constexpr std::string_view kTargetSkin = "Saves_TARGET_SKIN_INDEX_IN_BASE";

    // By a task's place in the day's set.
    static std::string Claimed(int index) { return Key("_GENERATED_DAILY_TASKS_CLAIMED_REWARD_TASK", index); }
    static std::string Progress(int index) { return Key("_GENERATED_DAILY_TASK_TASK_PROGRESS", index); }
    // This and Variant store positions in the asset's lists, so reordering those lists changes
    // what a stored set means.
    static std::string Container(int index) { return Key("_GENERATED_DAILY_TASK_CONTAINER_INDEX_IN_BASE", index); }
    static std::string Variant(int index) { return Key("_GENERATED_DAILY_TASK_TASK_INDEX_IN_CONTAINER", index); }

    // Each followed by a kind's name.
    static constexpr std::string_view kCompletedCount = "_GENERATED_DAILY_TASK_COMPLETED_COUNT_";
    static constexpr std::string_view kFailedCount = "_GENERATED_DAILY_TASK_FAILED_COUNT_";
    static constexpr std::string_view kAllCompletedCount = "_GENERATED_DAILY_TASK_ALL_TASKS_COMPLETED_COUNT_";

private:
    // Progress(2) gives "_GENERATED_DAILY_TASK_TASK_PROGRESS_2".
    static std::string Key(std::string_view prefix, int index) { return engine::Format("{0}_{1}", prefix, index); }
};

}  // namespace nebrix
