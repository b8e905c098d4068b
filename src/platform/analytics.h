#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/ordered_map.h"

namespace platform {

using AnalyticsValue = std::variant<std::monostate, std::string, int, float>;
using AnalyticsPairs = engine::OrderedMap<std::string, AnalyticsValue>;

/// The two analytics sinks. On the desktop they are events.jsonl and analytics.jsonl in the log folder.
class Analytics {
public:
    /// The first sink takes an event with all its pairs.
    static void RecordEvent(const std::string& name, const AnalyticsPairs& pairs);

    /// The second takes one parameter with each event, and keeps nothing until collection is switched on.
    static void LogEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value);
    static void SetCollectionEnabled(bool enabled);
};

/// On the desktop, crashes.jsonl in the log folder.
class CrashReports {
public:
    /// Any thread may report.
    static void ReportNonFatal(std::string_view message);
};

enum class DependencyStatus { Available, UnavailableOther };

/// Checks that analytics and crash reports have what they need, and mends what it can. `problem` names what is
/// missing, and why, when the status is not Available.
void CheckAndFixDependencies(std::function<void(DependencyStatus status, const std::string& problem)> onDone);

}  // namespace platform
