/*
 * Turns the moment of leaving into a list of notices with times. IsAvailable answers from saved
 * progress whether a kind would hold at a given time, and GetReadyNotifications asks it, or
 * another predicate from the caller. Two inactivity notices go in first; then a shrinking pool of
 * come-back kinds fills two early times, and after them three fixed hours. The result keeps this
 * order of choice, not the order of time.
 */
#include "game/services/notifications/push_notifications.h"

#include "engine/base/time.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/economy/calendar/daily_prefs.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/energy_settings_container.h"
#include "game/economy/roulette/roulette_controller.h"
#include "game/events/event_modes_container.h"
#include "game/services/shop/gift/iap_gift_controller.h"

namespace nebrix {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Kind = NotificationKind;

constexpr int MINUTES_DELAY_FOR_FIRST_NOTIFICATION_FROM_LIST = 30;
constexpr int MINUTES_DELAY_FOR_SECOND_NOTIFICATION_FROM_LIST = 90;
constexpr int kMorningHour = 9;
/// A notice at a fixed hour needs at least this long a warning.
constexpr double kSlotDistanceHours = 1.5;

// The order is the priority: takeCandidateFor takes the first kind that holds at the time asked
// for.
constexpr Kind kComeBackKinds[] = {Kind::Roulette, Kind::FullEnergy, Kind::EventCooldown, Kind::IapDiscount,
                                   Kind::IapGift};
constexpr std::pair<int, Kind> kSlotsByHour[] = {{9, Kind::NewEvent}, {14, Kind::DailyReward}, {20, Kind::EventEnding}};

DateTime ClampTimeToNextMorning(DateTime time) {
    return std::max(time, time.date() + TimeSpan::FromHours(kMorningHour));
}

bool IsEnergyFullBy(DateTime time) {
    const int missing = EnergyPrefs::getMaxEnergy() - EnergyPrefs::LoadCount();
    const EnergySettingsContainer& settings = EnergySettingsContainer::LoadFromResources();
    const TimeSpan unit = TimeSpan::FromParts(0, 0, settings.GetMinutesToReset(), settings.GetSecondsToReset());
    // The unit now recovering needs only its stored minutes, and the others a whole unit each:
    // with 3 missing, 10-minute units and 4 minutes left, the wait is 2 * 10 + 4 = 24 minutes.
    // When nothing is missing the answer is false, whatever the wait.
    const TimeSpan wait = unit * (missing - 1) + TimeSpan::FromMinutes(EnergyPrefs::LoadMinutesToReset(unit.minutes()));
    return missing > 0 && engine::Clock::Now() + wait <= time;
}

}  // namespace

bool PushNotifications::IsAvailable(Kind kind, DateTime targetTime) {
    const GiftSettings& gift = ApplicationController::settingsContainer().gift;
    switch (kind) {
        case Kind::DayInactive:
        case Kind::WeekInactive: return true;
        case Kind::Roulette: {
            // Without a recorded spin there is no period to measure, so there is no reminder.
            const auto firstSpin = RoulettePrefs::LoadSpinTime();
            return firstSpin && *firstSpin + TimeSpan::FromMinutes(gift.rouletteTime) <= targetTime;
        }
        case Kind::FullEnergy: return IsEnergyFullBy(targetTime);
        case Kind::IapDiscount: return false;
        case Kind::IapGift:
            return IAPGiftController::LoadPeriodStart() + TimeSpan::FromMinutes(gift.iapGiftTime) <= targetTime;
        case Kind::DailyReward: return DailyRewardsPrefs::GetIsRewardNotClaimed();
        case Kind::EventCooldown:
            return !EventsExtension::IsCurrentEventDone() &&
                   EventsExtension::GetEventCooldownEndDateTime() <= targetTime;
        case Kind::NewEvent: return EventsExtension::GetEventEndDateTime() <= targetTime;
        case Kind::EventEnding: return !EventsExtension::IsCurrentEventDone();
    }
    return false;
}

std::vector<PushNotification> PushNotifications::GetReadyNotifications(DateTime now, const Availability& isAvailable) {
    // Leaving at 23:00 gives 23:30 and, as 00:30 is clamped, 09:00 the next day; leaving at 23:50
    // makes both times 09:00.
    const DateTime first =
        ClampTimeToNextMorning(now + TimeSpan::FromMinutes(MINUTES_DELAY_FOR_FIRST_NOTIFICATION_FROM_LIST));
    const DateTime second =
        ClampTimeToNextMorning(now + TimeSpan::FromMinutes(MINUTES_DELAY_FOR_SECOND_NOTIFICATION_FROM_LIST));
    std::vector<Kind> candidates;
    // A kind enters the pool if it holds at either early time; it is checked again for the actual
    // time when taken.
    std::ranges::copy_if(kComeBackKinds, std::back_inserter(candidates),
                         [&](Kind kind) { return isAvailable(kind, first) || isAvailable(kind, second); });

    std::vector<PushNotification> ready{{Kind::DayInactive, now + TimeSpan::FromDays(1)},
                                        {Kind::WeekInactive, now + TimeSpan::FromDays(7)}};
    const auto takeCandidateFor = [&](DateTime time) {
        const auto chosen = std::ranges::find_if(candidates, [&](Kind kind) { return isAvailable(kind, time); });
        if (chosen == candidates.end()) return;
        ready.push_back({*chosen, time});
        // Erasing keeps a come-back kind from being announced twice.
        candidates.erase(chosen);
    };
    takeCandidateFor(first);
    takeCandidateFor(second);

    for (const auto& [hour, kind] : kSlotsByHour) {
        const DateTime slot = now.date() + TimeSpan::FromHours(hour);
        // Leaving at 13:00 is past 12:30, so the 14:00 slot moves to tomorrow and takes a
        // come-back kind, while the 20:00 slot, open until 18:30, tries its own kind first.
        if (now >= slot - TimeSpan::FromHours(kSlotDistanceHours)) {
            takeCandidateFor(slot + TimeSpan::FromDays(1));
        } else if (isAvailable(kind, slot)) {
            ready.push_back({kind, slot});
        } else {
            takeCandidateFor(slot);
        }
    }
    return ready;
}

}  // namespace nebrix
