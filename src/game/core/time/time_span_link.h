/*
 * Lets design data state a duration in parts, which are optional and zero by default, and turns
 * them into the engine's time span.
 */
#pragma once

#include "engine/base/date_time.h"
#include "engine/data/fields.h"

namespace nebrix {

/// A duration in design data: `{hours: 1, minutes: 30}`.
struct TimeSpanLink {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    void Describe(engine::Fields& fields) {
        fields.Optional("days", days);
        fields.Optional("hours", hours);
        fields.Optional("minutes", minutes);
        fields.Optional("seconds", seconds);
    }

    engine::TimeSpan timeSpan() const { return engine::TimeSpan::FromParts(days, hours, minutes, seconds); }
    // Compares the parts, not the duration: 90 minutes differ from 1 hour and 30 minutes.
    bool operator==(const TimeSpanLink&) const = default;
};

}  // namespace nebrix
