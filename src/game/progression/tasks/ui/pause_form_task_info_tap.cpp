/*
 * Fills one task row of the pause form. SetTaskData writes the wording, shows or hides the bar,
 * places the labels and ends in SetRewardState, which can also be called alone when only the
 * outcome has changed. The status decides the fading and which star is lit.
 */
#include "game/progression/tasks/ui/pause_form_task_info_tap.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/tasks/task_status_ui.h"
#include "game/progression/store/map_data.h"
#include "game/progression/tasks/task_name_connector.h"
#include "game/progression/tasks/ui/next_level_task_info_progress_bar.h"

namespace nebrix {

ENGINE_COMPONENT(PauseFormTaskInfoTap);

void PauseFormTaskInfoTap::Describe(engine::Fields& fields) {
    fields.Required("taskDescriptionText", _taskDescriptionText);
    fields.Required("taskNumberText", _taskNumberText);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressBarCanvasGroup", _progressBarCanvasGroup);
    fields.Required("status", _status);
    fields.Required("starActive", _starActive);
    fields.Required("starInactive", _starInactive);
    fields.Optional("raisedY", _raisedY);
}

void PauseFormTaskInfoTap::SetTaskData(const refactored::TaskData& task, bool showProgressBar) {
    TaskNameConnector::ChangeTaskName(task, *_taskDescriptionText);
    showProgressBar ? _progressBar->Show(task) : _progressBar->Hide();
    // Both branches set the height, so a row that is reused without a bar drops back to 0. The
    // horizontal position is kept.
    for (const auto& label : {_taskDescriptionText, _taskNumberText}) {
        label->rect().SetAnchoredPosition({label->rect().anchoredPosition().x, showProgressBar ? _raisedY : 0});
    }
    SetRewardState(task);
}

void PauseFormTaskInfoTap::SetRewardState(const refactored::TaskData& task) {
    TaskStatus status = _status->StatusOf(task);
    // What the match has spoilt for good stays failed whatever the rule of its kind.
    if (task.isFailed && status != TaskStatus::Done) status = TaskStatus::Failed;
    const bool isDone = status == TaskStatus::Done;
    // Done and failed rows both fade to 0.3, as neither can change any more; the star tells them
    // apart.
    const float alpha = isDone || status == TaskStatus::Failed ? COMPLETED_TASK_ALPHA : 1;
    _taskDescriptionText->SetAlpha(alpha);
    _taskNumberText->SetAlpha(alpha);
    _progressBarCanvasGroup->SetAlpha(alpha);
    _status->SetStatus(status);
    _starActive->SetActive(isDone);
    _starInactive->SetActive(!isDone);
}

}  // namespace nebrix
