/*
 * Works out how a task stands and switches on the matching icon. The base class settles finished
 * tasks itself and leaves unfinished ones to a subclass, since the answer depends on the moment.
 * After a game most unmet goals have failed, while in a pause they may still be within reach,
 * which is judged from the running match's timer, boosters, skin, kills and player.
 */
#include "game/hud/tasks/task_status_ui.h"

#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {

void TaskStatusUI::Describe(engine::Fields& fields) {
    fields.Required("doneImage", _doneImage);
    fields.Required("inProgressImage", _inProgressImage);
    fields.Required("failedImage", _failedImage);
}

TaskStatus TaskStatusUI::StatusOf(const refactored::TaskData& task) const {
    // Done is decided first, so a condition broken after the task was finished cannot turn it into
    // Failed.
    return TaskDataExtension::IsFinishedTask(task) ? TaskStatus::Done : StatusOfUnfinished(task);
}

void TaskStatusUI::SetStatus(TaskStatus status) {
    // NotStarted matches none of the three comparisons and so hides all the icons.
    _doneImage->SetActive(status == TaskStatus::Done);
    _inProgressImage->SetActive(status == TaskStatus::InProgress);
    _failedImage->SetActive(status == TaskStatus::Failed);
}

class TaskStatusUIAfterGame final : public TaskStatusUI {
    TaskStatus StatusOfUnfinished(const refactored::TaskData& task) const override {
        // These two kinds stay open after a game; any other unfinished kind has failed.
        const bool collects = task.taskType == TaskType::AbsorbObjects || task.taskType == TaskType::AbsorbEnemies;
        return collects ? TaskStatus::InProgress : TaskStatus::Failed;
    }
};

class TaskStatusUIPause final : public TaskStatusUI {
    TaskStatus StatusOfUnfinished(const refactored::TaskData& task) const override {
        LocalInformation::gameTaskController->StartLevel();
        // Relies on the order of the enum: UseBooster and all values after it count as not started
        // and never reach the switch below. A new TaskType has to be placed with this in mind.
        if (task.taskType >= TaskType::UseBooster) return TaskStatus::NotStarted;
        return IsStillPossible(task) ? TaskStatus::InProgress : TaskStatus::Failed;
    }

    // Checks only conditions that can already be lost in mid-match. For a combined kind such as
    // FirstPlace_WithoutBooster that is the booster alone; the place is not looked at.
    static bool IsStillPossible(const refactored::TaskData& task) {
        // For the timed kinds the target score holds the time limit, which is inclusive: with a
        // target of 60, a timer at 60 still passes and 61 does not.
        const bool isInTime = LocalInformation::gameTaskController->timer() <= task.toFinishScoreTask;
        const bool avoidsKind = !TaskConditions::IsBoosterActivated(task.unavailableBooster);
        const bool avoidsAll = !TaskConditions::IsAnyBoosterActivated();
        const bool wearsSkin = TaskConditions::IsSkinUsed(task.skinDataId);
        switch (task.taskType) {
            using enum TaskType;
            case WithoutBooster:
            case FirstPlace_WithoutBooster:
            case LocationPercent_WithoutBooster:
            case AbsorbAll_WithoutBooster: return avoidsKind;
            case WithoutBoosters:
            case FirstPlace_WithoutBoosters:
            case MaximumHoleLevel_WithoutBoosters:
            case LocationPercent_WithoutBoosters:
            case AbsorbAll_WithoutBoosters: return avoidsAll;
            case FirstPlace_UseSkin:
            case LocationPercent_UseSkin:
            case AbsorbAll_UseSkin: return wearsSkin;
            case YouCannotBeAbsorbed: return LocalInformation::player->isLive();
            // A single kill loses this task for the rest of the match.
            case MaximumHoleLevel_WithoutAbsorbingEnemies: return TaskConditions::Kills() == 0;
            case AbsorbAll_InTheTime: return isInTime;
            case AbsorbAll_InTheTime_WithoutBoosters: return isInTime && avoidsAll;
            case AbsorbAll_InTheTime_WithoutBooster: return isInTime && avoidsKind;
            case AbsorbAll_InTheTime_UseSkin: return isInTime && wearsSkin;
            // Kinds without a condition checked above stay in progress for as long as they are
            // unfinished.
            default: return true;
        }
    }
};

ENGINE_COMPONENT(TaskStatusUIAfterGame);
ENGINE_COMPONENT(TaskStatusUIPause);

}  // namespace nebrix
