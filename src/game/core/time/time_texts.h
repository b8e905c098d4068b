#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace nebrix {

/// Dates as stored text: <DateTime Y M D h m sc ms />.
class DateTimeExtension {
public:
    static std::string ToXMLString(engine::DateTime date);
    /// Nothing for any other text; most callers then take the present time.
    static std::optional<engine::DateTime> TryConvertToDateTime(std::string_view text);

    /// `now` falls on a later calendar day than `last`.
    static bool IsNextDay(engine::DateTime now, engine::DateTime last) { return now.date() > last.date(); }
};

/// Time spans as stored text: <TimeSpan D h m sc ms />.
class TimeSpanExtension {
public:
    static std::string ToXMLString(engine::TimeSpan span);
    static std::optional<engine::TimeSpan> TryConvertToTimeSpan(std::string_view text);
};

}  // namespace nebrix
