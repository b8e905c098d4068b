#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in whole milliseconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromParts(int days, int hours, int minutes, int seconds, int milliseconds = 0);
    /// These saturate far beyond any date, so an absurd number cannot overflow.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    /// The components, each with the span's sign.
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;

    double totalDays() const;
    double totalHours() const;
    double totalMinutes() const;
    double totalSeconds() const;
    int64_t totalMilliseconds() const { return _milliseconds; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const { return *this * -1; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _milliseconds = 0;
};

/// A local date and time in the years 1 to 9999; arithmetic stops at either end. The default is the earliest.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Nothing when the fields name no real moment.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);
    /// Reads what ToString writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2027-01-04T10:00:00" in every language: the stored form. Milliseconds are dropped.
    std::string ToString() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    /// Midnight at the start of this day.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne;
};

}  // namespace engine
