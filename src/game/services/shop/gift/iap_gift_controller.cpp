/*
 * Runs a gift of coins whose claims are counted in the preferences and come back over time. Init
 * restores the count, starts a refill if needed and begins to poll for advertisements. ShowBonus
 * opens the coin popup, directly or after a rewarded advertisement, and a claim leads through
 * OnClaimed to SetCount, the one place here that changes the count. Refill adds claims through it
 * as well, until none is missing.
 */
#include "game/services/shop/gift/iap_gift_controller.h"

#include "engine/base/time.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/core/time/time_texts.h"
#include "game/core/time/timer_utility.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using engine::Clock;
using platform::Prefs;
using State = IAPGiftModel::StateType;

/// The claims that are left, despite its name.
constexpr std::string_view IAP_BONUS_CLAIMED_COUNT_PREF = "IapBonusClaimed";
constexpr std::string_view IAP_BONUS_LAST_OPEN_TIME_PREF = "IapBonusLastOpenTime";
constexpr int kCoinsPerSkin = 50;
constexpr int kBigGift = 1000;

const GiftSettings& Settings() {
    return App::settingsContainer().gift;
}

// With 7 opened skins and a factor of 1.1, 350 becomes 385; the integer division drops the last
// digit, giving 380.
int GetGiftZintsCount() {
    return engine::RoundToInt(static_cast<float>(App::skinsData().GetOpenedCount() * kCoinsPerSkin) *
                              App::iapGiftKoef) /
           10 * 10;
}

void SavePeriodStart(engine::DateTime start) {
    Prefs().SetString(IAP_BONUS_LAST_OPEN_TIME_PREF, DateTimeExtension::ToXMLString(start));
}

}  // namespace

engine::DateTime IAPGiftController::LoadPeriodStart() {
    return DateTimeExtension::TryConvertToDateTime(Prefs().GetString(IAP_BONUS_LAST_OPEN_TIME_PREF))
        .value_or(Clock::Now());
}

void IAPGiftController::Init() {
    // Comes first, because GetActualState reads the count. Without a stored count the gift starts
    // full.
    SetCount(Prefs().GetInt(IAP_BONUS_CLAIMED_COUNT_PREF, Settings().iapGiftCount));
    // A start in the future means that the clock was set back.
    if (GetActualState() != State::Active) StartRefill(std::min(LoadPeriodStart(), Clock::Now()));
    engine::Runner::StartFor(*this, WatchAdvertisements());
}

void IAPGiftController::ShowBonus() {
    if (_model.currentCount == 0) return;
    // Computed once and captured, so the sum shown is the one that OnClaimed judges by.
    const int coins = GetGiftZintsCount();
    BonusesBase::ShowCoins(coins, "IapBonusController").AddOnClaimCallback(engine::WhileAlive(this, [this, coins] {
        OnClaimed(coins);
    }));
}

void IAPGiftController::OnRewardClaim() {
    GameADS::TryShowReward(engine::WhileAlive(this, [this] { ShowBonus(); }));
}

void IAPGiftController::ResetGift_TestTool() {
    _refill.Stop();
    SetCount(Settings().iapGiftCount);
}

State IAPGiftController::GetActualState() const {
    if (_model.currentCount == 0) return State::Inactive;
    // With 5 claims of which 2 are free, counts 5 and 4 are Active, and 3 down to 1 need an
    // advertisement.
    if (_model.currentCount > Settings().iapGiftCount - Settings().iapGiftFreeCount) return State::Active;
    return GameADS::IsLoadRewarded() ? State::RewardActive : State::RewardInactive;
}

void IAPGiftController::SetCount(int count) {
    // The count is set before the state, which derives from it. Clamping also covers a stored
    // count above a limit that is now lower.
    _model.currentCount.Set(std::clamp(count, 0, Settings().iapGiftCount));
    _model.currentState.Set(GetActualState());
    Prefs().SetInt(IAP_BONUS_CLAIMED_COUNT_PREF, _model.currentCount);
}

void IAPGiftController::OnClaimed(int coins) {
    RateUsController::AddRateUsScore(1);
    Extentions::DoVibration(coins < kBigGift ? App::settingsContainer().vibroSmallReward
                                             : App::settingsContainer().vibroBigReward);
    BaseAnalyticsController::SendCustom("IAPGift", {{"Status", "Get"}});

    // Read before the count drops. A claim from a full gift starts a new period; later ones leave
    // the running period alone.
    const bool wasFull = _model.currentCount == Settings().iapGiftCount;
    SetCount(_model.currentCount - 1);
    if (wasFull) StartRefill(Clock::Now());
}

void IAPGiftController::StartRefill(engine::DateTime periodStart) {
    SavePeriodStart(periodStart);
    // Two refills at once would both add claims.
    _refill.Stop();
    _refill = engine::Runner::StartFor(*this, Refill(periodStart));
}

engine::Routine IAPGiftController::Refill(engine::DateTime periodStart) {
    const auto period = engine::TimeSpan::FromMinutes(Settings().iapGiftTime);
    // Recomputed on each pass, as a claim can lower the count during the wait; zero ends the
    // routine.
    while (const int missing = Settings().iapGiftCount - _model.currentCount) {
        const auto [refilled, remaining] =
            TimerUtility::CalculateOfflineTicks(periodStart, Clock::Now(), period, missing);
        _model.remainingTime.Set(remaining);
        // Waits only when nothing came back; after a refill the loop goes round at once to update
        // the remaining time.
        if (refilled == 0) {
            co_await engine::RealSeconds(1);
        } else {
            SetCount(_model.currentCount + refilled);
            SavePeriodStart(periodStart);
        }
    }
}

engine::Routine IAPGiftController::WatchAdvertisements() {
    while (true) {
        co_await engine::RealSeconds(1);
        // An advertisement can become ready without the count changing, so the state is polled,
        // and set only on a change.
        if (_model.currentState != GetActualState()) _model.currentState.Set(GetActualState());
    }
}

}  // namespace nebrix
