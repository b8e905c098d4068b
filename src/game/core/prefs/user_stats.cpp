/*
 * Counts the player's days of play, at most one more in each run, from a date kept in the
 * preferences.
 */
#include "game/core/prefs/user_stats.h"

#include "engine/base/time.h"
#include "game/core/time/time_texts.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kDaysKey = "CurrentDaysOfPlay";
constexpr std::string_view kLastOpenKey = "LastOpenAppDate";

int CountThisRun() {
    const engine::DateTime now = engine::Clock::Now();
    const auto lastOpen = DateTimeExtension::TryConvertToDateTime(Prefs().GetString(kLastOpenKey));
    // Elapsed time, not calendar dates: 14 hours overnight add nothing, 37 hours add one.
    const bool isNewDay = lastOpen && (now - *lastOpen).totalDays() >= 1;
    if (isNewDay) Prefs().SetInt(kDaysKey, Prefs().GetInt(kDaysKey, 1) + 1);
    // A shorter gap keeps the old date, so that several short gaps can add up to a day.
    if (isNewDay || !lastOpen) Prefs().SetString(kLastOpenKey, DateTimeExtension::ToXMLString(now));
    return Prefs().GetInt(kDaysKey, 1);
}

}  // namespace

int UserStats::daysOfPlay() {
    static const int days = CountThisRun();
    return days;
}

}  // namespace nebrix
