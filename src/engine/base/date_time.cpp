/*
 * Does date arithmetic on a single count of milliseconds. Spans are made by FromMilliseconds,
 * which rounds and limits them, and the other factories and the operators go through it. A date is
 * a span since the start of year 1, held between 0 and the last moment of 9999; its calendar
 * fields are worked out from that span on each call. Text is checked for its shape first and for a
 * real date after that.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
/// Longer than any two dates lie apart, and still exact in a double.
constexpr double kLongestSpan = 9e15;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
// The start of year 10000 less one millisecond.
constexpr int64_t kLastMoment =
    (std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;

// Needs a span of 0 or more, which DateTime keeps to: `days()` cuts towards zero, so an hour
// before the first day would still count as that day.
std::chrono::year_month_day CalendarDay(TimeSpan sinceYearOne) {
    return kFirstDay + std::chrono::days(sinceYearOne.days());
}

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

}  // namespace

TimeSpan TimeSpan::FromParts(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The constants are 64 bits wide, so the products are too. Parts may exceed their usual range:
    // 90 minutes make an hour and a half.
    const int64_t total = days * kDay + hours * kHour + minutes * kMinute + seconds * kSecond + milliseconds;
    return FromMilliseconds(static_cast<double>(total));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromMilliseconds(days * kDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromMilliseconds(hours * kHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromMilliseconds(minutes * kMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * kSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    TimeSpan span;
    // A clamp lets NaN through, and casting that to an integer is undefined; it becomes an empty
    // span instead. Infinities end at the limits.
    if (std::isnan(milliseconds)) return span;
    span._milliseconds = static_cast<int64_t>(RoundHalfEven(std::clamp(milliseconds, -kLongestSpan, kLongestSpan)));
    return span;
}

int TimeSpan::days() const {
    return static_cast<int>(_milliseconds / kDay);
}

int TimeSpan::hours() const {
    // The remainder has the sign of the span, so minus 90 minutes gives -1 hours and -30 minutes.
    return static_cast<int>(_milliseconds % kDay / kHour);
}

int TimeSpan::minutes() const {
    return static_cast<int>(_milliseconds % kHour / kMinute);
}

int TimeSpan::seconds() const {
    return static_cast<int>(_milliseconds % kMinute / kSecond);
}

int TimeSpan::milliseconds() const {
    return static_cast<int>(_milliseconds % kSecond);
}

double TimeSpan::totalDays() const {
    return static_cast<double>(_milliseconds) / kDay;
}

double TimeSpan::totalHours() const {
    return static_cast<double>(_milliseconds) / kHour;
}

double TimeSpan::totalMinutes() const {
    return static_cast<double>(_milliseconds) / kMinute;
}

double TimeSpan::totalSeconds() const {
    return static_cast<double>(_milliseconds) / kSecond;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // Two spans at the limit add up to 1.8e16, which fits 64 bits; the sum is then cut back to the
    // limit.
    return FromMilliseconds(static_cast<double>(_milliseconds + other._milliseconds));
}

TimeSpan TimeSpan::operator*(double factor) const {
    return FromMilliseconds(static_cast<double>(_milliseconds) * factor);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // Comes before the calendar types, which hold a month or a day in a byte and could turn a
    // large number into a valid one.
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
        !InRange(minute, 0, 59) || !InRange(second, 0, 59) || !InRange(millisecond, 0, 999)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that a month lacks: 29 February passes in 2028 but not in 2027.
    if (!date.ok()) return std::nullopt;
    const auto days = static_cast<int>((std::chrono::sys_days(date) - kFirstDay).count());
    return DateTime() + TimeSpan::FromParts(days, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? InRange(given, '0', '9') : given == wanted;
    };
    // Also settles the length, so the fixed offsets below are within the text and each starts with
    // a digit.
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto numberAt = [text](size_t offset) {
        int number = 0;
        // Stops at the first character that is no digit, so offset 0 of "2027-01-04T10:00:00"
        // gives 2027.
        std::from_chars(text.begin() + offset, text.end(), number);
        return number;
    };
    return FromParts(numberAt(0), numberAt(5), numberAt(8), numberAt(11), numberAt(14), numberAt(17));
}

std::string DateTime::ToString() const {
    // The padding is what Parse expects, and with it the texts sort in order of time.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(_sinceYearOne).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_sinceYearOne).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_sinceYearOne).day()));
}

TimeSpan DateTime::timeOfDay() const {
    // Whole days are taken off, which leaves 0 up to a millisecond short of 24 hours.
    return _sinceYearOne - TimeSpan::FromDays(_sinceYearOne.days());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // A day before the earliest date is that date again, so adding a span and taking it off may
    // not lead back near the ends.
    sum._sinceYearOne = std::clamp(_sinceYearOne + span, TimeSpan(), TimeSpan::FromMilliseconds(kLastMoment));
    return sum;
}

}  // namespace engine
