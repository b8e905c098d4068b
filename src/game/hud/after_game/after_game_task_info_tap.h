#pragma once

#include "engine/base/signal.h"
#include "game/progression/tasks/ui/task_info_tab.h"

namespace nebrix {

/// An additional task after the match, which an advertisement can complete.
class AfterGameTaskInfoTap final : public TaskInfoTab {
public:
    engine::Signal<> onCompleted;

    void Describe(engine::Fields& fields) override;

    void SetTaskData(refactored::TaskData& task, int taskId, bool showProgressBar) override;
    void SetTutorialTaskData(const TutorialTaskConfig& task, int levelId, int taskId, bool showProgressBar) override;
    void ShowReward();

private:
    void CompleteTask();

    /// An `ads/reward_button`, which greys itself while no advertisement is loaded.
    engine::Ref<engine::Node> _rewardButton;
};

}  // namespace nebrix
