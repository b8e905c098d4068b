/*
 * Keeps the starter offer's countdown in the preferences, so that it outlasts a run of the game. A
 * stage moves from just shown to running: MarkOfferShown sets the first, and the next CheckTime
 * records the start time and sets the second. The time left is worked out from that start.
 */
#include "game/services/shop/offers/time_bonus_timer.h"

#include "engine/base/time.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::Clock;
using platform::Prefs;

constexpr std::string_view kMinutesToReward = "TimeToReward";
constexpr std::string_view kMinutesOfReward = "TimeReward";
constexpr std::string_view kDaysToNextReward = "TimeToNextReward";
constexpr std::string_view kStart = "RewardWaitingTime";
constexpr std::string_view kStage = "RewardStady";
constexpr int kJustShown = 1;
constexpr int kRunning = 2;

std::optional<engine::DateTime> LoadStart() {
    return engine::DateTime::Parse(Prefs().GetString(kStart));
}

}  // namespace

void TimeBonusTimer::CheckTime(bool start) {
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    Prefs().SetInt(kMinutesToReward, settings.starterIapMinutesToReward);
    Prefs().SetInt(kMinutesOfReward, settings.starterIapMinutesOfReward);
    Prefs().SetInt(kDaysToNextReward, settings.starterIapDaysToNextReward);
    if (start) Prefs().SetString(kStart, Clock::Now().ToString());
    // ResetRewardTimer also moves the stage on, so later checks leave the start alone.
    if (IsOfferJustShown()) ResetRewardTimer();
}

void TimeBonusTimer::ResetRewardTimer() {
    Prefs().SetString(kStart, Clock::Now().ToString());
    Prefs().SetInt(kStage, kRunning);
}

void TimeBonusTimer::MarkOfferShown() {
    Prefs().SetInt(kStage, kJustShown);
}

bool TimeBonusTimer::IsOfferJustShown() {
    return Prefs().GetInt(kStage) == kJustShown;
}

bool TimeBonusTimer::IsShowLimitedOffer() {
    CheckTime(false);
    // Whole minutes must exceed the limit: with 10, a wait of 10:59 truncates to 10 and fails,
    // while 11:00 passes. With no readable start the wait counts as zero.
    return Prefs().GetInt(kMinutesToReward) <
           std::trunc((Clock::Now() - LoadStart().value_or(Clock::Now())).totalMinutes());
}

engine::TimeSpan TimeBonusTimer::TimeLeft() {
    // With 60 minutes from 12:00, 15 are left at 12:45 and zero at 13:10.
    const engine::DateTime end =
        LoadStart().value_or(engine::DateTime()) + engine::TimeSpan::FromMinutes(Prefs().GetInt(kMinutesOfReward));
    return std::max(end - Clock::Now(), engine::TimeSpan());
}

}  // namespace nebrix
