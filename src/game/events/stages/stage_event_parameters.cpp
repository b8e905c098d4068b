/*
 * Loads the settings of a rotating event and offers a stage's coins in the reward popup.
 * GetRewardCount is where the offered amount comes from, and CountedStagesParameters computes it
 * from the stage's coin reward and two multipliers. The claim reaches the stored progress only
 * through the popup's callback.
 */
#include "game/events/stages/stage_event_parameters.h"

#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/kinds/amount_bonus.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/events/stages/event_task_ui.h"
#include "game/events/stages/stage_event_ui_handler.h"

namespace nebrix {

void EventStageData::Describe(engine::Fields& fields) {
    // At least 1, because EventTaskUI divides by the goal to fill its bar.
    fields.Required("goal", goal).Range(1);
    fields.Required("icon", icon);
    fields.Required("taskTerm", taskTerm);
    fields.Required("reward", reward);
}

void StageEventParameters::Describe(engine::Fields& fields) {
    BaseEventModeParameters::Describe(fields);
    fields.Required("finalGiftReward", finalGiftReward);
    fields.Required("actionTaskUI", actionTaskUI);
}

std::unique_ptr<EventModeUIHandler> StageEventParameters::GetMenuHandler() const {
    return std::make_unique<StageEventUIHandler>(*this);
}

void StageEventParameters::OfferStageReward(int stageIndex, StageProgress::ClaimedOn screen,
                                            std::function<void()> onClaimed) const {
    // Captures locals by reference, so it must not be called after this method has returned. The
    // cast throws std::bad_cast for a reward that is not an AmountBonus.
    const auto setCount = [&](BaseBonus& copy) {
        dynamic_cast<AmountBonus&>(copy).SetCount(GetRewardCount(stageIndex));
    };
    BonusPopup* popup = stage(stageIndex).reward->ShowBonusPopup(setCount, true);
    // Runs later, so it copies its values; `this` stays a plain pointer, and the parameters must
    // outlive the popup. The status test keeps a stage from being claimed twice, but onClaimed
    // runs in either case.
    popup->AddOnClaimCallback([=, this] {
        if (progress().status(stageIndex) == StageStatus::Available) progress().ClaimStage(stageIndex, screen);
        onClaimed();
    });
}

void CountedStagesParameters::Describe(engine::Fields& fields) {
    StageEventParameters::Describe(fields);
    fields.Required("timeToRespawnFood", timeToRespawnFood).Range(0);
    fields.Required("minRewardMultiplier", _minRewardMultiplier).Range(0);
    fields.Required("maxRewardMultiplier", _maxRewardMultiplier).Range(0);
}

int CountedStagesParameters::GetRewardCount(int stageIndex) const {
    // A stage of this family must pay BonusAddZints, since another kind of reward makes the cast
    // throw.
    const auto& coins = dynamic_cast<const BonusAddZints&>(*stage(stageIndex).reward);
    return coins.GetCountByOpenedSkinsCount(_minRewardMultiplier, _maxRewardMultiplier);
}

}  // namespace nebrix
