#pragma once

#include "game/economy/rewards/reward_preview.h"

namespace engine {
class Button;
}

namespace nebrix {

/// What the rows of the goals popup share: a description, a progress bar, a reward and its claim button.
class GoalRow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void ShowProgress(int progress, int goal);
    virtual void TryClaim() = 0;

    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Image> _star;
    engine::Ref<RewardPreview> _reward;
    ClaimLooks _looks;

private:
    void OnCreate() override;

    engine::Ref<engine::Image> _progressSlider;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Button> _rewardButton;
};

}  // namespace nebrix
