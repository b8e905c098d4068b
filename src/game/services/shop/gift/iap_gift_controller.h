#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/routine.h"
#include "game/core/events/observed.h"

namespace nebrix {

/// What the cards and badges of the shop's gift show.
struct IAPGiftModel {
    /// The next claim is free; needs an advertisement, which is or is not loaded; or there is none left.
    enum class StateType : uint8_t { Active, RewardActive, RewardInactive, Inactive };

    Observed<int> currentCount;
    /// Until the next claim comes back.
    Observed<engine::TimeSpan> remainingTime;
    Observed<StateType> currentState;
};

/// The shop's gift of coins. Its claims come back one by one by the wall clock; the top ones are free, and the rest
/// take a rewarded advertisement each.
class IAPGiftController final : public engine::Object {
public:
    /// When the running refill began; now when that is not known.
    static engine::DateTime LoadPeriodStart();

    void Init();
    IAPGiftModel& model() { return _model; }

    void ShowBonus();
    void OnRewardClaim();
    void ResetGift_TestTool();

private:
    IAPGiftModel::StateType GetActualState() const;
    void SetCount(int count);
    void OnClaimed(int coins);
    void StartRefill(engine::DateTime periodStart);
    engine::Routine Refill(engine::DateTime periodStart);
    engine::Routine WatchAdvertisements();

    IAPGiftModel _model;
    engine::RoutineHandle _refill;
};

}  // namespace nebrix
