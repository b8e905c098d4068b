#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace nebrix {

class NextLevelTaskInfoProgressBar;
struct RewardLink;
struct TaskRewardsIcoStates;
struct TutorialTaskConfig;
namespace refactored {
struct TaskData;
}

/// A task with its star and its reward, which is claimed here. Its look is the template `tasks/task_row`.
class TaskInfoTab : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Once, before the row is filled.
    void Initialize();
    /// `task` is a record of the progress store, and `taskId` its active slot.
    virtual void SetTaskData(refactored::TaskData& task, int taskId, bool showProgressBar);
    virtual void SetTutorialTaskData(const TutorialTaskConfig& task, int levelId, int taskId, bool showProgressBar);
    /// A tutorial level has fewer tasks than rows: a locked row gives way to its placeholder.
    void ToOpenState() { SetLocked(false); }
    void ToLockedTutorialState() { SetLocked(true); }

    void ClaimReward();

protected:
    /// Null in a tutorial row.
    refactored::TaskData* taskData() const { return _taskData; }
    int taskId() const { return _taskId; }

private:
    void SetLocked(bool isLocked);
    void SetIcon(const RewardLink& reward, const TaskRewardsIcoStates& looks);
    void DestroyIcons();
    void SetRewardValue(const RewardLink& reward);
    void SetRewardState(bool isRewardGot, bool isCompleted);

    engine::Ref<engine::Label> _taskText;
    engine::Ref<NextLevelTaskInfoProgressBar> _progressBar;
    engine::Ref<engine::Node> _starActive;
    engine::Ref<engine::Node> _simpleState;
    engine::Ref<engine::Node> _rewardClaimedState;
    engine::Ref<engine::Button> _claimRewardButton;
    engine::Ref<engine::Node> _simpleRewardIcoParent;
    engine::Ref<engine::Node> _activeRewardIcoParent;
    engine::Ref<engine::Node> _claimedRewardIcoParent;
    std::vector<engine::Ref<engine::Label>> _rewardsText;
    engine::Ref<engine::Node> _tutorialLockedState;

    refactored::TaskData* _taskData = nullptr;
    const TutorialTaskConfig* _tutorialTaskData = nullptr;
    int _taskId = 0;
    int _tutorialLevelId = 0;
};

}  // namespace nebrix
