#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/ui/tutorial/first_tutorial_handler.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class TaskStatusUI;
namespace refactored {
struct TaskData;
}

/// One task of the task panel, in one of three looks: its reward still to earn, ready to claim, or claimed.
class TaskPanelRow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ShowStoryTask(refactored::TaskData& task);
    /// The task of the five-level track's current level.
    void ShowTrackTask(TaskUIStates state, int reward);
    /// With `pops` the check mark springs in.
    void ShowClaimed(std::string_view rewardText, bool pops);
    void ShowStatus(const refactored::TaskData& task);
    /// The button that completes the task for an advertisement.
    void OfferCompletion(bool isOffered);
    void SetLocked(bool isLocked);

private:
    void ShowLook(TaskUIStates state, std::string_view rewardText);
    void ShowBar(bool hasBar);

    engine::Ref<engine::Node> _activeState;
    engine::Ref<engine::Node> _lockedState;
    engine::Ref<engine::Label> _nameTask;
    engine::Ref<engine::Label> _progressTextTask;
    engine::Ref<engine::Label> _numTaskText;
    /// Its first child is the filled part.
    engine::Ref<engine::Node> _progressBar;
    engine::Ref<engine::Image> _starTaskIco;
    engine::Ref<TaskStatusUI> _taskStatus;
    engine::Ref<engine::Node> _completeTaskButton;

    engine::Ref<engine::Node> _rewardObject;
    engine::Ref<engine::Label> _rewardTask;
    engine::Ref<engine::Node> _claimObject;
    engine::Ref<engine::Label> _claimTask;
    /// Its second child is the check mark.
    engine::Ref<engine::Node> _noneRewardObject;
    engine::Ref<engine::Label> _noneRewardTask;

    engine::Sprite _blueProgressBar;
    engine::Sprite _goldProgressBar;
    engine::Sprite _darkProgressBar;
    engine::Color _activeTaskColor;
    engine::Color _unactiveTaskColor;
    engine::Color _activeProgressBarColor;
    engine::Color _unactiveProgressBarColor;
};

}  // namespace nebrix
