/*
 * Checks which notices are planned when the player leaves at a given hour, and when each is due.
 * Leave turns the planned times into hours since that day's midnight, so the expected values read
 * as a clock that runs on past 24.
 */
#include "game/services/notifications/push_notifications.h"

#include "engine/base/time.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::TimeSpan;
using enum NotificationKind;

/// Each notice with its hours since the midnight before the player leaves.
using Schedule = std::vector<std::pair<NotificationKind, double>>;

// Only the listed kinds are reported as available, whatever time is asked about. The order of the
// result is kept, and it is not the order of time.
Schedule Leave(double hour, std::vector<NotificationKind> available) {
    const engine::DateTime midnight = engine::Clock::Now().date();
    const auto isAvailable = [&](NotificationKind kind, engine::DateTime) {
        return std::ranges::count(available, kind) > 0;
    };
    Schedule schedule;
    for (const auto& [kind, time] :
         PushNotifications::GetReadyNotifications(midnight + TimeSpan::FromHours(hour), isAvailable)) {
        schedule.emplace_back(kind, (time - midnight).totalMinutes() / 60);
    }
    return schedule;
}

// The two inactivity notices need no availability: leaving at 10 puts them at 10 + 24 = 34 and 10
// + 168 = 178. An hour of 33 is 9 in the morning of the next day.
TEST(PushNotifications, FillsItsSlotsWithWhatWillBeTrue) {
    EXPECT_EQ(Leave(10, {}), (Schedule{{DayInactive, 34}, {WeekInactive, 178}}));
    // The morning's slot has passed, so it takes a leftover tomorrow.
    EXPECT_EQ(Leave(10, {IapGift, FullEnergy, Roulette, DailyReward}), (Schedule{{DayInactive, 34},
                                                                                 {WeekInactive, 178},
                                                                                 {Roulette, 10.5},
                                                                                 {FullEnergy, 11.5},
                                                                                 {IapGift, 33},
                                                                                 {DailyReward, 14}}));
    // Nobody is woken at night.
    EXPECT_EQ(Leave(2, {Roulette}), (Schedule{{DayInactive, 26}, {WeekInactive, 170}, {Roulette, 9}}));
}

}  // namespace
}  // namespace nebrix
