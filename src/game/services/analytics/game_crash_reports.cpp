#include "game/services/analytics/game_crash_reports.h"

#include "engine/base/text_format.h"
#include "game/core/remote/rs_controller.h"

namespace nebrix {
namespace {

using engine::Log;

bool isInitialized = false;
bool isDependencyReady = false;

/// The lines after a message's first say where it happened.
void ForwardLogMessage(engine::LogLevel level, std::string_view message) {
    const size_t lineEnd = std::min(message.find('\n'), message.size());
    GameCrashReports::OnDebugMessage(message.substr(0, lineEnd), message.substr(lineEnd), level);
}

}  // namespace

void GameCrashReports::StartInit() {
    if (!std::exchange(isInitialized, true)) platform::CheckAndFixDependencies(OnDependenciesCompleted);
}

bool GameCrashReports::IsDependencyReady() {
    return isDependencyReady;
}

void GameCrashReports::OnDependenciesCompleted(platform::DependencyStatus status) {
    Log::Info("The dependency check finished: {}", engine::EnumName(status));
    if (status == platform::DependencyStatus::Available) {
        platform::Analytics::SetCollectionEnabled(true);
    } else {
        Log::Error("Could not resolve all dependencies: {}", engine::EnumName(status));
    }
    isDependencyReady = true;
    Log::AddHook(ForwardLogMessage);
    RSController::RSRemoteDoInit();
}

void GameCrashReports::OnDebugMessage(std::string_view condition, std::string_view stacktrace, engine::LogLevel type) {
    if (type != engine::LogLevel::Error) return;
    std::string report = fmt::format("Error: {} ", condition);
    const std::vector<std::string> lines = engine::Split(stacktrace, '\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->empty()) report += fmt::format("[{}]", *line);
    }
    platform::CrashReports::ReportNonFatal(report);
}

}  // namespace nebrix
