/*
 * Draws one calendar day and hands out its reward. The popup calls Show first, which stores the
 * day and the reward that GetReward later uses. GetReward opens the bonus popup, and the claim
 * made there comes back through onClaim, on which the calendar marks the day.
 */
#include "game/economy/calendar/daily_reward_cell.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/animation/base_animation.h"
#include "game/core/controls/button_effect.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/events/event_modes_ui.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {

ENGINE_COMPONENT(DailyRewardCell);

void DailyRewardCell::Describe(engine::Fields& fields) {
    fields.Required("states", _states);
    fields.Required("closedFadedState", _closedFadedState);
    fields.Required("dayText", _dayText);
    fields.Required("preview", _preview);
    fields.Required("icon", _icon);
    fields.Optional("fadedAlpha", _fadedAlpha).Range(0, 1);
    fields.Required("scaleAnimation", _scaleAnimation);
    fields.Operation("GetReward", this, &DailyRewardCell::GetReward);
}

// Keeps a pointer to the reward, not a copy, so the reward must outlive the cell's use of it.
void DailyRewardCell::Show(int day, const BaseBonus& reward, calendar::RewardState state, bool isFaded) {
    _day = day;
    _reward = &reward;
    _dayText->SetParameter("$", day);
    _preview->Show(reward);
    _icon->SetAlpha(isFaded ? _fadedAlpha : 1);

    // A closed day of a later week has a look of its own, which replaces all the looks in _states.
    const bool showsFaded = isFaded && state == calendar::RewardState::Closed;
    _closedFadedState->SetActive(showsFaded);
    for (const auto& [shownIn, look] : _states) look->SetActive(shownIn == state && !showsFaded);
}

void DailyRewardCell::GetReward() {
    // Rewards that also implement IEventReward need the scene's event UI; others pass through
    // untouched.
    const auto connectEvents = [](BaseBonus& copy) {
        if (auto* event = dynamic_cast<IEventReward*>(&copy))
            event->SetEventsUI(*engine::Ref(engine::World::Find<EventModesUI>()));
    };
    BonusPopup* popup = _reward->ShowBonusPopup(connectEvents, true);
    popup->AddOnClaimCallback(engine::WhileAlive(this, [this] { onClaim.Emit(); }));
    // Sent without waiting for the claim callback.
    BaseAnalyticsController::SendCustom("DailyRewards", {{"Reward_Day", engine::Format("Day_{0}", _day)}});
}

void DailyRewardCell::PunchOnce() {
    _scaleAnimation->StartAnimation();
}

// Hidden looks are included because a claim can switch looks between the two calls of the wave.
void DailyRewardCell::SetButtonEffectsEnabled(bool enabled) {
    for (ButtonEffect* effect : node().GetAllInChildren<ButtonEffect>(engine::Search::IncludeInactive))
        effect->SetEnabled(enabled);
}

}  // namespace nebrix
