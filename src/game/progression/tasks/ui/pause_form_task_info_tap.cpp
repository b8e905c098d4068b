#include "game/progression/tasks/ui/pause_form_task_info_tap.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/task_name_connector.h"
#include "game/progression/tasks/ui/next_level_task_info_progress_bar.h"

namespace nebrix {

ENGINE_COMPONENT(PauseFormTaskInfoTap);

void PauseFormTaskInfoTap::Describe(engine::Fields& fields) {
    fields.Required("taskDescriptionText", _taskDescriptionText);
    fields.Required("taskNumberText", _taskNumberText);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressBarCanvasGroup", _progressBarCanvasGroup);
    fields.Required("inProgressIco", _inProgressIco);
    fields.Required("taskCompletedIco", _taskCompletedIco);
    fields.Required("taskFailedIco", _taskFailedIco);
    fields.Required("starActive", _starActive);
    fields.Required("starInactive", _starInactive);
    fields.Optional("raisedY", _raisedY);
}

void PauseFormTaskInfoTap::SetTaskData(const refactored::TaskData& task, bool showProgressBar) {
    TaskNameConnector::ChangeTaskName(task, *_taskDescriptionText);
    showProgressBar ? _progressBar->Show(task) : _progressBar->Hide();
    for (const auto& label : {_taskDescriptionText, _taskNumberText}) {
        label->rect().SetAnchoredPosition({label->rect().anchoredPosition().x, showProgressBar ? _raisedY : 0});
    }
    SetRewardState(task);
}

void PauseFormTaskInfoTap::SetRewardState(const refactored::TaskData& task) {
    const bool isDone = TaskDataExtension::IsFinishedTask(task);
    const bool isFailed = !isDone && task.isFailed;
    const float alpha = isDone || isFailed ? COMPLETED_TASK_ALPHA : 1;
    _taskDescriptionText->SetAlpha(alpha);
    _taskNumberText->SetAlpha(alpha);
    _progressBarCanvasGroup->SetAlpha(alpha);
    _inProgressIco->SetActive(!isDone && !isFailed);
    _taskCompletedIco->SetActive(isDone);
    _taskFailedIco->SetActive(isFailed);
    _starActive->SetActive(isDone);
    _starInactive->SetActive(!isDone);
}

}  // namespace nebrix
