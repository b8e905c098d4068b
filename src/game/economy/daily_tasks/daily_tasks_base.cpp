/*
 * Maps the design asset of the daily tasks to its records and checks it while loading, so that
 * drawing a set can rely on positive targets and on at least one variant per kind.
 */
#include "game/economy/daily_tasks/daily_tasks_base.h"

#include "engine/data/asset.h"
#include "game/core/state/application_controller.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

ENGINE_RECORD(DailyTasksBase);

void DailyTaskData::Describe(engine::Fields& fields) {
    // A target of 0 would make a task completed before its first step.
    fields.Required("target", targetProgress).Range(1);
    fields.Required("term", nameTerm);
    fields.Required("bonus", completeBonus);
    fields.Optional("foodType", foodType);
}

void DailyContainerDataContainer::Describe(engine::Fields& fields) {
    fields.Required("kind", kind);
    fields.Required("variants", dailyTaskData);
    fields.Optional("excludedTasks", excludedTasks);
}

void DailyContainerDataContainer::AfterLoad() const {
    // GenerateTasks draws a variant from 0 up to this list's size, so an empty list would leave it
    // nothing to pick.
    if (dailyTaskData.empty()) throw std::invalid_argument("Tasks array is empty! Add at least one task data");
}

bool DailyContainerDataContainer::CanChoose() const {
    // Only the skin task has a condition: two opened skins are enough, one is not.
    return kind != DailyTaskKind::PlayWithSkinDailyTask || ApplicationController::skinsData().GetOpenedCount() > 1;
}

const DailyTasksBase& DailyTasksBase::LoadFromResources() {
    return engine::LoadAsset<DailyTasksBase>("DailyTasks/DailyTasksBase");
}

void DailyTasksBase::Describe(engine::Fields& fields) {
    fields.Required("tasksCount", tasksCount).Range(1);
    fields.Required("bonusesForCompletingAllTasks", bonusesForCompletingAllTasks);
    fields.Required("tasksContainers", tasksContainers);
}

}  // namespace nebrix
