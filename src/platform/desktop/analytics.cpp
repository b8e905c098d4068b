#include "platform/analytics.h"

#include <unistd.h>

#include "engine/base/folders.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "platform/desktop/json.h"
#include "platform/desktop/line_log.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

using desktop::Json;

/// For each of the three logs, which together stay under 5 MB.
constexpr size_t kBudgetBytes = 1'600'000;

bool isCollectionEnabled = false;

/// Never destroyed, so that an error logged while the process ends still has somewhere to go.
desktop::LineLog& OpenLog(std::string_view name) {
    return *new desktop::LineLog(engine::Folders::logs() / name, kBudgetBytes);
}

void Append(desktop::LineLog& log, Json record) {
    record["time"] = engine::Clock::Now().ToString();
    log.Append(desktop::ToLine(record));
}

void AppendEvent(desktop::LineLog& log, const std::string& name, const AnalyticsPairs& pairs) {
    Append(log, {{"name", name}, {"pairs", desktop::ToJson(pairs)}});
}

}  // namespace

void Analytics::RecordEvent(const std::string& name, const AnalyticsPairs& pairs) {
    static desktop::LineLog& log = OpenLog("events.jsonl");
    AppendEvent(log, name, pairs);
    desktop::onEventRecorded().Emit(name, pairs);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) {
    if (!isCollectionEnabled) return;
    static desktop::LineLog& log = OpenLog("analytics.jsonl");
    AppendEvent(log, name, {{parameter, value}});
}

void Analytics::SetCollectionEnabled(bool enabled) {
    isCollectionEnabled = enabled;
}

void CrashReports::ReportNonFatal(std::string_view message) {
    static desktop::LineLog& log = OpenLog("crashes.jsonl");
    Append(log, {{"message", message}});
}

void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    const std::filesystem::path folder = engine::Folders::logs();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const auto status =
        access(folder.c_str(), W_OK) == 0 ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    engine::Workers::PostToMain(std::bind(std::move(onDone), status));
}

engine::Signal<const std::string&, const AnalyticsPairs&>& desktop::onEventRecorded() {
    static engine::Signal<const std::string&, const AnalyticsPairs&> signal;
    return signal;
}

}  // namespace platform
