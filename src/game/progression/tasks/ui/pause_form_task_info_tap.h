#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace nebrix {

class NextLevelTaskInfoProgressBar;
class TaskStatusUI;
namespace refactored {
struct TaskData;
}

/// A task of the running match in the pause form. Its look is the template `tasks/pause_row`.
class PauseFormTaskInfoTap final : public engine::Component {
public:
    static constexpr float COMPLETED_TASK_ALPHA = 0.3f;

    void Describe(engine::Fields& fields) override;

    void SetTaskData(const refactored::TaskData& task, bool showProgressBar);
    void SetRewardState(const refactored::TaskData& task);

private:
    engine::Ref<engine::Label> _taskDescriptionText;
    engine::Ref<engine::Label> _taskNumberText;
    engine::Ref<NextLevelTaskInfoProgressBar> _progressBar;
    engine::Ref<engine::CanvasGroup> _progressBarCanvasGroup;
    /// Tells, by the task's own rules, whether it is done, failed or still possible, and shows it.
    engine::Ref<TaskStatusUI> _status;
    engine::Ref<engine::Node> _starActive;
    engine::Ref<engine::Node> _starInactive;
    /// How far the two labels rise to make room for the bar.
    float _raisedY = 24;
};

}  // namespace nebrix
