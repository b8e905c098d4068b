/*
 * Draws one task of the panel. The story and the tutorial each have their own way in, and both
 * settle the name and the bar before ShowLook turns a state into colours, sprites and the one
 * reward object to show. ShowClaimed goes straight to ShowLook and leaves name and bar alone.
 * OfferCompletion depends on what ShowLook has switched on, so it has to come after it.
 */
#include "game/hud/task_panel/task_panel_row.h"

#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/tasks/task_status_ui.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/task_name_connector.h"

namespace nebrix {
namespace {

// A full bar is 100 * 3.77 = 377 units wide, and half of one 188.5. A bar of another width needs
// another factor.
constexpr float kBarWidthPerPercent = 3.77f;
constexpr float kRaisedY = 24;
constexpr float kCheckScale = 1.1f;

// Other types of task show their progress as text alone, and their labels sit lower.
bool HasBar(TaskType type) {
    using enum TaskType;
    return type == AbsorbObjects || type == AbsorbEnemies || type == LocationPercent || type == MaximumHoleLevel ||
           type == CollectPoints;
}

}  // namespace

ENGINE_COMPONENT(TaskPanelRow);

void TaskPanelRow::Describe(engine::Fields& fields) {
    fields.Required("activeState", _activeState);
    fields.Required("lockedState", _lockedState);
    fields.Required("nameTask", _nameTask);
    fields.Required("progressTextTask", _progressTextTask);
    fields.Required("numTaskText", _numTaskText);
    fields.Required("progressBar", _progressBar);
    fields.Required("starTaskIco", _starTaskIco);
    fields.Required("taskStatus", _taskStatus);
    fields.Required("completeTaskButton", _completeTaskButton);
    fields.Required("rewardObject", _rewardObject);
    fields.Required("rewardTask", _rewardTask);
    fields.Required("claimObject", _claimObject);
    fields.Required("claimTask", _claimTask);
    fields.Required("noneRewardObject", _noneRewardObject);
    fields.Required("noneRewardTask", _noneRewardTask);
    fields.Required("blueProgressBar", _blueProgressBar);
    fields.Required("goldProgressBar", _goldProgressBar);
    fields.Required("darkProgressBar", _darkProgressBar);
    fields.Required("activeTaskColor", _activeTaskColor);
    fields.Required("unactiveTaskColor", _unactiveTaskColor);
    fields.Optional("activeProgressBarColor", _activeProgressBarColor);
    fields.Required("unactiveProgressBarColor", _unactiveProgressBarColor);
}

void TaskPanelRow::ShowStoryTask(refactored::TaskData& task) {
    // The score lasts for one match, so a task that was completed in an earlier one counts as full.
    const bool isDone = task.isCompleted || task.currentScoreTask >= task.toFinishScoreTask;
    // A task at 5 of 20 passes on 5 and its own percentage. One completed earlier, with a score of
    // 0 now, passes on 20 of 20 and 100 percent.
    const int score = isDone ? task.toFinishScoreTask : task.currentScoreTask;
    const float percent = isDone ? 100 : TaskDataExtension::GetProgressTask(task);

    ShowBar(HasBar(task.taskType));
    TaskNameConnector::ChangeTaskName(task, *_nameTask);
    _progressTextTask->SetText(TaskNameConnector::FormatProgress(task.taskType, score, task.toFinishScoreTask));
    engine::RectTransform::Of(_progressBar->child(0)).SetSize(engine::Axis::Horizontal, percent * kBarWidthPerPercent);
    // Only a finished task is asked whether its reward was taken. The empty text clears what a
    // tutorial task may have left in the reward labels.
    ShowLook(!isDone                    ? TaskUIStates::Simple
             : task.isRewardGot.value() ? TaskUIStates::Claimed
                                        : TaskUIStates::Claim,
             "");
}

void TaskPanelRow::ShowTrackTask(TaskUIStates state, int reward) {
    FirstTutorialHandler::SetTaskName(*_nameTask);
    ShowBar(false);
    // A closed task keeps whatever look the row had, since ShowLook has no objects or colours of
    // its own for that state.
    if (state != TaskUIStates::Closed) ShowLook(state, engine::Format("x{0}", reward));
}

void TaskPanelRow::ShowClaimed(std::string_view rewardText, bool pops) {
    ShowLook(TaskUIStates::Claimed, rewardText);
    if (!pops) return;
    // The mark is the second child of the claimed object, so the order of the children in the
    // scene matters.
    engine::Node& check = _noneRewardObject->child(1);
    // Shrunk at once because the tween waits 0.1 s, during which the mark would otherwise stand at
    // its old size. It then swings past 1.1 and settles there.
    check.SetLocalScale(engine::Vec3(0));
    engine::ScaleTo(check, kCheckScale, 0.3f).Delay(0.1f).Ease(engine::Ease::OutBack).Unscaled();
}

// At most one of the three reward objects is visible, and none for a state other than these three.
// The text goes to all three labels, so the visible one has it whichever it is.
void TaskPanelRow::ShowLook(TaskUIStates state, std::string_view rewardText) {
    const bool isRunning = state == TaskUIStates::Simple;
    const bool isClaimed = state == TaskUIStates::Claimed;
    _rewardObject->SetActive(isRunning);
    _claimObject->SetActive(state == TaskUIStates::Claim);
    _noneRewardObject->SetActive(isClaimed);
    for (const auto& label : {_rewardTask, _claimTask, _noneRewardTask}) label->SetText(rewardText);
    for (const auto& label : {_nameTask, _progressTextTask, _numTaskText})
        label->SetColor(isClaimed ? _unactiveTaskColor : _activeTaskColor);
    _starTaskIco->SetAlpha(isRunning ? 0.4f : 1);

    auto& bar = _progressBar->child(0).Require<engine::Image>();
    // Blue while running, gold when ready to claim, dark once claimed. The tint changes only for
    // the last.
    bar.SetSprite(isRunning ? _blueProgressBar : isClaimed ? _darkProgressBar : _goldProgressBar);
    bar.SetColor(isClaimed ? _unactiveProgressBarColor : _activeProgressBarColor);
}

// Without a bar beneath them the labels drop from 24 to 0. Their horizontal place is kept.
void TaskPanelRow::ShowBar(bool hasBar) {
    _progressBar->SetActive(hasBar);
    for (const auto& label : {_nameTask, _numTaskText}) {
        label->rect().SetAnchoredPosition({label->rect().anchoredPosition().x, hasBar ? kRaisedY : 0});
    }
}

void TaskPanelRow::ShowStatus(const refactored::TaskData& task) {
    _taskStatus->SetTask(task);
}

void TaskPanelRow::OfferCompletion(bool isOffered) {
    // The reward object is on only while the task is running, so a finished task never offers the
    // button.
    _completeTaskButton->SetActive(isOffered && _rewardObject->activeSelf());
}

void TaskPanelRow::SetLocked(bool isLocked) {
    _lockedState->SetActive(isLocked);
    _activeState->SetActive(!isLocked);
}

}  // namespace nebrix
