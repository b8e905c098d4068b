/*
 * Fills one achievement's card from its progress record and lets the player claim from it.
 * SetAchievement points the card at a record and redraws it, and that has to happen before a
 * claim, since the claim goes through the same pointer. After a claim the card signals its owner
 * instead of redrawing itself.
 */
#include "game/economy/achievements/ui/achievement_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/animation/base_animation.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/achievements/achievement_progress.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {

ENGINE_COMPONENT(AchievementUI);

void AchievementUI::Describe(engine::Fields& fields) {
    GoalRow::Describe(fields);
    fields.Required("icon", _icon);
    fields.Optional("noStarSprite", _noStarSprite);
    fields.Required("lvlText", _lvlText);
    fields.Required("punchAnimation", _punchAnimation);
}

void AchievementUI::SetAchievement(AchievementProgress& progress) {
    _progress = &progress;
    UpdateVisual();
}

void AchievementUI::PunchAnimation() {
    if (node().IsActive()) _punchAnimation->StartAnimation();
}

void AchievementUI::UpdateVisual() {
    const AchievementData& data = _progress->data();
    const AchievementStage& stage = _progress->GetClosestUnclaimedStage();
    const int progress = _progress->currentProgress();
    // With a goal of 10 and a progress of 14 the card reads 14/10, or 10/10 when the excess is not
    // to be shown.
    ShowProgress(data.isShowOverProgress ? progress : std::min(progress, stage.goal), stage.goal);

    _icon->SetSprite(data.icon);
    _description->SetParameter("$", stage.goal);
    _description->SetTerm(data.descriptionTerm.name);
    _reward->Show(stage.reward.ToTemplate().prototype());
    _looks.Show(_progress->IsRewardAvailable(), _progress->GetIsAllRewardsClaimed());
    UpdateStar();
}

void AchievementUI::UpdateStar() {
    const bool hasStar = _progress->GetLastCompletedStageId() >= 0;
    const int claimed = _progress->rewardsClaimed();
    _star->SetSprite(hasStar ? _progress->GetAvailableBonusStage().star : _noStarSprite);
    _lvlText->node().SetActive(hasStar && claimed > 0);
    // With two rewards claimed and the third ready this says 3; with nothing ready it stays at 2.
    // Before the first claim the label is hidden.
    _lvlText->SetText(engine::ToText(_progress->IsRewardAvailable() ? claimed + 1 : claimed));
}

void AchievementUI::TryClaim() {
    _progress->TryClaimAvailableReward(engine::WhileAlive(this, [this] {
        RateUsController::AddRateUsScore(1);
        // AchievementsCategory answers this by sorting again, so this card may show another
        // achievement afterwards.
        onClaimed.Emit();
        AchievementController::UpdateNotifications();
    }));
}

}  // namespace nebrix
