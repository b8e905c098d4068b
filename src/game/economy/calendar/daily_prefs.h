#pragma once

#include <vector>

#include "engine/base/date_time.h"

namespace nebrix {

/// The log-ins so far.
class DailyPrefs {
public:
    /// The earliest date before the first log-in.
    static engine::DateTime LoadLastLogInDate();
    static void SaveLastLogInDate(engine::DateTime date);
    /// The calendar's present day, from 1.
    static int LoadDaysLogged();
    static void SaveDaysLogged(int days);
    static int LoadDaysLoggedInARow();
    static void SaveDaysLoggedInARow(int days);
};

namespace calendar {
/// The values are stored.
enum class RewardState { Closed, Available, Today, Claimed };
}  // namespace calendar

/// What has become of each day's reward.
class DailyRewardsPrefs {
public:
    using States = std::vector<calendar::RewardState>;

    /// Empty until the calendar has been drawn, and when the stored text is damaged.
    static States LoadStates();
    static void SaveStates(const States& states);
    /// Empties the states and counts one more loop.
    static void StartNewLoop();
    /// Some reward up to the present day is still to be claimed.
    static bool GetIsRewardNotClaimed();
};

}  // namespace nebrix
