#pragma once

#include "engine/text/localization.h"
#include "game/economy/rewards/reward_template.h"
#include "game/progression/object_type.h"

namespace nebrix {

/// What a daily task counts. These names are part of stored keys.
enum class DailyTaskKind {
    AbsorbFoodCountDailyTask,
    KillCountDailyTask,
    ReachMaxSizeCountDailyTask,
    CompleteLevelsCountDailyTask,
    CompleteAllTasksAtOnceDailyTask,
    CompleteEventLevelsCountDailyTask,
    PlayEventDailyTask,
    TakeFirstPlaceDailyTask,
    PlayWithSkinDailyTask,
    SpinRouletteCountDailyTask,
    UseBoostersCountDailyTask,
    UseSuperBoostersCountDailyTask,
};

/// One variant of a task.
struct DailyTaskData {
    int targetProgress = 1;
    /// Its "$" is the target.
    engine::Term nameTerm;
    RewardTemplate completeBonus;
    /// For swallowing: every criterion that is set must fit.
    ObjectType foodType;

    void Describe(engine::Fields& fields);
};

/// The variants of one kind.
struct DailyContainerDataContainer {
    DailyTaskKind kind{};
    std::vector<DailyTaskData> dailyTaskData;
    /// The kinds that never come on the same day as this one.
    std::vector<DailyTaskKind> excludedTasks;

    void Describe(engine::Fields& fields);
    void AfterLoad() const;
    /// Whether the player could do such a task at all.
    bool CanChoose() const;
};

class DailyTasksBase final : public engine::Record {
public:
    static const DailyTasksBase& LoadFromResources();
    void Describe(engine::Fields& fields) override;

    int tasksCount = 3;
    std::vector<RewardTemplate> bonusesForCompletingAllTasks;
    std::vector<DailyContainerDataContainer> tasksContainers;
};

}  // namespace nebrix
