/*
 * Checks the stored text forms of dates and spans, the test for a new day, and the timers that
 * count while the game runs or make up for time away. The text and date tests work on fixed
 * values, and the offline count is given both of its times, so neither depends on the clock. The
 * running timers are driven by the harness, which lets simulated seconds pass.
 */
#include "engine/base/time.h"

#include "game/core/time/time_texts.h"
#include "game/core/time/timer_utility.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::DateTime;
using engine::TimeSpan;

DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

TEST(TimeTexts, ReadBackWhatWasWrittenAndNothingElse) {
    const DateTime date = DateTime::FromParts(2027, 2, 28, 23, 59, 58, 7).value();
    EXPECT_EQ(DateTimeExtension::TryConvertToDateTime(DateTimeExtension::ToXMLString(date)), date);
    // The negative span makes sure that the sign survives the round trip.
    for (const TimeSpan span : {TimeSpan::FromParts(1, 2, 3, 4, 5), -TimeSpan::FromParts(1, 2, 3, 4, 5)}) {
        EXPECT_EQ(TimeSpanExtension::TryConvertToTimeSpan(TimeSpanExtension::ToXMLString(span)), span);
    }
    // The rejected texts are an empty one, one cut short, one without milliseconds and one that
    // names 30 February.
    for (const char* text : {"", "<DateTime", R"(<DateTime Y="2027" M="1" D="4" h="1" m="1" sc="1" />)",
                             R"(<DateTime Y="2027" M="2" D="30" h="1" m="1" sc="1" ms="1" />)"}) {
        EXPECT_FALSE(DateTimeExtension::TryConvertToDateTime(text)) << text;
    }
}

// Comparing days, months or years one by one would fail here. The first pair is a new day although
// the day number falls from 31 to 1; the last two have a larger day or month but lie earlier.
TEST(TimeTexts, OnlyALaterDateIsANewDay) {
    EXPECT_TRUE(DateTimeExtension::IsNextDay(At("2027-01-01T00:00:00"), At("2026-12-31T23:59:59")));
    EXPECT_FALSE(DateTimeExtension::IsNextDay(At("2027-01-01T23:00:00"), At("2027-01-01T01:00:00")));
    EXPECT_FALSE(DateTimeExtension::IsNextDay(At("2027-06-30T12:00:00"), At("2027-07-01T12:00:00")));
    EXPECT_FALSE(DateTimeExtension::IsNextDay(At("2026-07-01T12:00:00"), At("2027-06-10T12:00:00")));
}

TEST(TimerUtility, CountsRealSecondsWithoutDriftUntilCancelled) {
    // Stopped game time must not hold the timers up, as they count real seconds.
    engine::Time::SetScale(0);
    int remaining = 0;
    int completed = 0;
    const AsyncCancellation cancellation;
    const auto tick = [&](TimeSpan left) { remaining = static_cast<int>(left.totalSeconds()); };
    const auto complete = [&] { ++completed; };
    // A timer of no length completes inside the call, so one completion is counted before any time
    // has passed. The long timer likewise reports its full 105 seconds at once.
    TimerUtility::StartTimer(TimeSpan(), complete, {});
    TimerUtility::StartTimer(TimeSpan::FromSeconds(3), complete, {});
    TimerUtility::StartTimer(TimeSpan::FromSeconds(105), tick, complete, cancellation);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(remaining, 105);

    // The extra tenth keeps the check off the edge of a second. By now the short timer has
    // completed too, and 105 less 100 leaves 5. The ten seconds after the cancellation would carry
    // the long timer past its end, yet neither callback may run again.
    harness::RunSeconds(100.1f);
    cancellation.Cancel();
    harness::RunSeconds(10);
    EXPECT_EQ(remaining, 5);
    EXPECT_EQ(completed, 2);
}

TEST(TimerUtility, CountsThePeriodsThatPassedOffline) {
    const DateTime start = At("2027-01-04T10:00:00");
    const DateTime now = At("2027-01-04T13:30:00");
    const TimeSpan hour = TimeSpan::FromHours(1);
    // Three and a half hours hold three whole periods with 30 minutes left over. With a limit of
    // two, the count stops there and nothing is left over. The start time is moved on by the
    // counted periods, to 13:00 or 12:00.
    for (const auto& [limit, count, minutesLeft] : {std::tuple{10, 3, 30}, {2, 2, 0}}) {
        DateTime from = start;
        const auto ticks = TimerUtility::CalculateOfflineTicks(from, now, hour, limit);
        EXPECT_EQ(ticks.count, count);
        EXPECT_EQ(ticks.remaining, TimeSpan::FromMinutes(minutesLeft));
        EXPECT_EQ(from, start + hour * count);
    }
    // With the two times swapped, as after a clock that was set back, the remaining time is longer
    // than a whole period.
    EXPECT_GT(TimerUtility::CalculateRemainingTime(now, start, hour), hour);
}

}  // namespace
}  // namespace nebrix
