/*
 * Ties the cards and the gift of an event's popup to the stored progress. UpdateView redraws them
 * from that progress, and the popup keeps no claim state of its own. A claim goes through the
 * reward popup, and its callback ends in OnClaimed, which redraws the view and then tells the menu
 * handler.
 */
#include "game/events/stages/stage_event_popup.h"

#include "engine/data/codecs.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_event_ui_handler.h"
#include "game/events/stages/stage_progress.h"
#include "game/events/stages/stage_reward_view.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {
namespace {

constexpr int kGiftRateUsScore = 3;

}  // namespace

void StageEventPopup::Describe(engine::Fields& fields) {
    EventModePopUp::Describe(fields);
    fields.Required("rewardViews", _rewardViews);
    fields.Required("giftLooks", _giftLooks);
    fields.Operation("ClaimGift", this, &StageEventPopup::ClaimGift);
}

const StageEventParameters& StageEventPopup::event() const {
    return stageHandler().stages();
}

void StageEventPopup::UpdateView() {
    using enum Milestone;
    const StageProgress& progress = event().progress();
    for (int i = 0; i < StageProgress::STAGES_COUNT; ++i) rewardView(i).Show(event(), i);
    // The claimed test comes first because the stages still count as completed after the gift is
    // taken. Three won stages with the gift untouched give Active.
    ShowLook(_giftLooks, progress.isGiftClaimed() ? Done : progress.IsCompleted() ? Active : Inactive);
    if (progress.IsCompleted()) ToEventCompleteState();
    UpdateButtons();
}

void StageEventPopup::OnCreate() {
    // Connected on creation and not in UpdateView, which runs again after claims and would add a
    // connection each time. Capturing i by value gives each card its own index.
    for (int i = 0; i < StageProgress::STAGES_COUNT; ++i)
        rewardView(i).onClaim.Connect(this, [this, i] { ClaimReward(i); });
}

bool StageEventPopup::HasMatchToOffer() const {
    return event().progress().HasStageToPlay();
}

StageEventUIHandler& StageEventPopup::stageHandler() const {
    // The popup works only with a StageEventUIHandler; the cast throws for another kind.
    return dynamic_cast<StageEventUIHandler&>(handler());
}

void StageEventPopup::ClaimReward(int stageIndex) {
    event().OfferStageReward(stageIndex, StageProgress::ClaimedOn::PopUp,
                             engine::WhileAlive(this, [this] { OnClaimed(); }));
}

void StageEventPopup::ClaimGift() {
    event().finalGiftReward->ShowBonusPopup(true)->AddOnClaimCallback(engine::WhileAlive(this, [this] {
        RateUsController::AddRateUsScore(kGiftRateUsScore);
        // Asked again when the claim arrives: if the progress was reset while the reward popup was
        // open, the new run must not start with its gift marked as claimed.
        if (event().progress().IsCompleted()) event().progress().ClaimGift();
        OnClaimed();
    }));
}

void StageEventPopup::OnClaimed() {
    UpdateView();
    stageHandler().OnClaimReward();
}

}  // namespace nebrix
