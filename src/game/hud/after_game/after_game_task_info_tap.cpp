/*
 * Adds a reward button to a task tab. ShowReward passes CompleteTask to the advertisement as its
 * callback, and that stores the completed task, refreshes the tab and tells the listeners.
 */
#include "game/hud/after_game/after_game_task_info_tap.h"

#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {

ENGINE_COMPONENT(AfterGameTaskInfoTap);

void AfterGameTaskInfoTap::Describe(engine::Fields& fields) {
    TaskInfoTab::Describe(fields);
    fields.Required("rewardButton", _rewardButton);
    fields.Operation("ShowReward", this, &AfterGameTaskInfoTap::ShowReward);
}

void AfterGameTaskInfoTap::SetTaskData(refactored::TaskData& task, int taskId, bool showProgressBar) {
    TaskInfoTab::SetTaskData(task, taskId, showProgressBar);
    _rewardButton->SetActive(!task.isCompleted);
}

void AfterGameTaskInfoTap::SetTutorialTaskData(const TutorialTaskConfig& task, int levelId, int taskId,
                                               bool showProgressBar) {
    TaskInfoTab::SetTutorialTaskData(task, levelId, taskId, showProgressBar);
    // Tutorial tasks cannot be completed by an advertisement, whatever their state.
    _rewardButton->SetActive(false);
}

void AfterGameTaskInfoTap::ShowReward() {
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { CompleteTask(); }));
}

void AfterGameTaskInfoTap::CompleteTask() {
    // A repeated callback must not save or announce the same task twice.
    if (taskData()->isCompleted) return;
    // The data is updated before the signal, because the menu's handler reads both the task's
    // completion and whether the next map is open.
    MapsDataBase::CompleteTask(taskId());
    MapsDataBase::SaveCurrentTasks();
    MapsDataBase::CheckStarsForNextMaps();
    // Filling the tab again also hides the reward button.
    SetTaskData(*taskData(), taskId(), false);
    onCompleted.Emit();
}

}  // namespace nebrix
