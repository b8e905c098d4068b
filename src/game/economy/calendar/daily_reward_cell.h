#pragma once

#include "engine/base/signal.h"
#include "game/economy/calendar/daily_prefs.h"
#include "game/economy/rewards/reward_preview.h"

namespace engine {
class CanvasGroup;
}

namespace nebrix {

class BaseAnimation;
class ButtonEffect;

/// One day of the calendar. Its claim button lies in the looks of the claimable states alone.
class DailyRewardCell final : public engine::Component {
public:
    /// After the grant.
    engine::Signal<> onClaim;

    void Describe(engine::Fields& fields) override;

    /// `day` counts from 1. A faded cell belongs to a later week.
    void Show(int day, const BaseBonus& reward, calendar::RewardState state, bool isFaded);
    void GetReward();
    void PunchOnce();
    void SetButtonEffectsEnabled(bool enabled);

private:
    engine::OrderedMap<calendar::RewardState, engine::Ref<engine::Node>> _states;
    engine::Ref<engine::Node> _closedFadedState;
    engine::Ref<engine::Label> _dayText;
    engine::Ref<RewardPreview> _preview;
    engine::Ref<engine::CanvasGroup> _icon;
    float _fadedAlpha = 0.6f;
    engine::Ref<BaseAnimation> _scaleAnimation;

    int _day = 0;
    const BaseBonus* _reward = nullptr;
};

}  // namespace nebrix
