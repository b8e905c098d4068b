/*
 * Binds the shared parts of a goal row, passes clicks on its button to the derived row's TryClaim
 * and draws the progress.
 */
#include "game/economy/achievements/ui/goal_row.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nebrix {

void GoalRow::Describe(engine::Fields& fields) {
    fields.Required("description", _description);
    fields.Required("star", _star);
    fields.Required("progressSlider", _progressSlider);
    fields.Required("progressText", _progressText);
    fields.Required("reward", _reward);
    fields.Required("looks", _looks);
    fields.Required("rewardButton", _rewardButton);
}

void GoalRow::OnCreate() {
    _rewardButton->onClick.Connect(this, &GoalRow::TryClaim);
}

void GoalRow::ShowProgress(int progress, int goal) {
    // Dividing as floats gives 0.75 for 3 of 4, where integers would give 0. The goal must not be
    // 0, and a progress beyond it gives more than 1.
    _progressSlider->SetFillAmount(static_cast<float>(progress) / static_cast<float>(goal));
    _progressText->SetText(engine::Format("{0}/{1}", progress, goal));
}

}  // namespace nebrix
