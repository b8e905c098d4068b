#include "platform/analytics.h"

#include "engine/base/folders.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/host/application.h"
#include "platform/desktop/json.h"
#include "platform/desktop/line_log.h"
#include "platform/desktop/simulation.h"
#include "platform/storage/loose_file.h"

namespace platform {
namespace {

using desktop::Json;

/// For each of the three logs, which together stay under 5 MB.
constexpr size_t kBudgetBytes = 1'600'000;

/// Each start of the game enables it again.
bool& IsCollectionEnabled() {
    static engine::UntilShutdown<bool> enabled;
    return enabled.Get();
}

struct Logs {
    desktop::LineLog events{engine::Folders::logs() / "events.jsonl", kBudgetBytes};
    desktop::LineLog analytics{engine::Folders::logs() / "analytics.jsonl", kBudgetBytes};
    desktop::LineLog crashes{engine::Folders::logs() / "crashes.jsonl", kBudgetBytes};
};

/// Never destroyed, so that an error logged while the process ends still has somewhere to go. Opened again after a
/// shutdown, in the folder of the next start.
Logs& TheLogs() {
    static auto& logs = *new engine::UntilShutdown<Logs>;
    return logs.Get();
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
    AppendEvent(TheLogs().events, name, pairs);
    desktop::onEventRecorded().Emit(name, pairs);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) {
    if (!IsCollectionEnabled()) return;
    AppendEvent(TheLogs().analytics, name, {{parameter, value}});
}

void Analytics::SetCollectionEnabled(bool enabled) {
    IsCollectionEnabled() = enabled;
}

void CrashReports::ReportNonFatal(std::string_view message) {
    Append(TheLogs().crashes, {{"message", message}});
}

void CheckAndFixDependencies(std::function<void(DependencyStatus, const std::string&)> onDone) {
    const std::string problem = WhyCannotWrite(engine::Folders::logs());
    const auto status = problem.empty() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    engine::Workers::PostToMain([onDone = std::move(onDone), status, problem] { onDone(status, problem); });
}

engine::Signal<const std::string&, const AnalyticsPairs&>& desktop::onEventRecorded() {
    static engine::Signal<const std::string&, const AnalyticsPairs&> signal;
    return signal;
}

}  // namespace platform
