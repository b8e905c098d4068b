/*
 * Opens the way for analytics events and error reports once the platform's dependency check has
 * answered. That answer raises the ready flag, which event sending also consults, hooks into the
 * log and sets off the remote defaults. From then on log messages pass through the hook, which
 * splits off the first line, and errors become one-line non-fatal reports.
 */
#include "game/services/analytics/game_crash_reports.h"

#include <atomic>
#include <mutex>

#include "engine/base/text_format.h"
#include "engine/host/application.h"
#include "game/core/remote/rs_controller.h"

namespace nebrix {
namespace {

using engine::Log;

/// What one run of the game has started.
struct Reports {
    bool isInitialized = false;
    /// Read by the log hook on any thread.
    std::atomic<bool> isDependencyReady = false;
};

Reports& reports() {
    static engine::UntilShutdown<Reports> reports;
    return reports.Get();
}

/// The lines after a message's first say where it happened. The hook is the process's, the reports are the run's.
void ForwardLogMessage(engine::LogLevel level, std::string_view message) {
    if (!reports().isDependencyReady) return;
    // Without a line break find returns npos, and the second substr would throw; the minimum makes
    // it the full length and the trace empty.
    const size_t lineEnd = std::min(message.find('\n'), message.size());
    GameCrashReports::OnDebugMessage(message.substr(0, lineEnd), message.substr(lineEnd), level);
}

}  // namespace

void GameCrashReports::StartInit() {
    // Marked before the check is requested, so a second call made while the answer is pending
    // starts nothing.
    if (!std::exchange(reports().isInitialized, true)) platform::CheckAndFixDependencies(OnDependenciesCompleted);
}

bool GameCrashReports::IsDependencyReady() {
    return reports().isDependencyReady;
}

void GameCrashReports::OnDependenciesCompleted(platform::DependencyStatus status, const std::string& problem) {
    Log::Info("The dependency check finished: {}", engine::EnumName(status));
    if (status == platform::DependencyStatus::Available) {
        platform::Analytics::SetCollectionEnabled(true);
    } else {
        Log::Error("Could not resolve all dependencies: {} ({})", engine::EnumName(status), problem);
    }
    // Raised after the messages above, which the hook therefore ignores, and raised after a failed
    // check too, since event sending waits on this flag alone.
    reports().isDependencyReady = true;
    static std::once_flag hooked;
    std::call_once(hooked, [] { Log::AddHook(ForwardLogMessage); });
    RSController::RSRemoteDoInit();
}

void GameCrashReports::OnDebugMessage(std::string_view condition, std::string_view stacktrace, engine::LogLevel type) {
    if (type != engine::LogLevel::Error) return;
    std::string report = fmt::format("Error: {} ", condition);
    const std::vector<std::string> lines = engine::Split(stacktrace, '\n');
    // The lines are joined last to first: a trace of "\nA\nB" after the message "Lost" gives
    // "Error: Lost [B][A]". The leading line break yields an empty piece, which is passed over.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->empty()) report += fmt::format("[{}]", *line);
    }
    platform::CrashReports::ReportNonFatal(report);
}

}  // namespace nebrix
