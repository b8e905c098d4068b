/*
 * Shows a task's stored progress as a filled bar with a counter beside it, both taken from the
 * same two figures.
 */
#include "game/progression/tasks/ui/next_level_task_info_progress_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/store/map_data.h"
#include "game/progression/tasks/task_name_connector.h"

namespace nebrix {

ENGINE_COMPONENT(NextLevelTaskInfoProgressBar);

void NextLevelTaskInfoProgressBar::Describe(engine::Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("text", _text);
}

void NextLevelTaskInfoProgressBar::Show(const refactored::TaskData& task) {
    const int current = task.currentScoreTask;
    const int target = task.toFinishScoreTask;
    node().SetActive(true);
    // A target of 0 shows a full bar and avoids the division; 3 of 10 fills 0.3.
    _slider->SetFillAmount(target == 0 ? 1 : static_cast<float>(current) / static_cast<float>(target));
    _text->SetText(TaskNameConnector::FormatProgress(task.taskType, current, target));
}

}  // namespace nebrix
