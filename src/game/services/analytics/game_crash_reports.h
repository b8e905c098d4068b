#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "platform/analytics.h"

namespace nebrix {

/// Starts analytics and the remote defaults, and from then on reports every logged error.
class GameCrashReports {
public:
    /// Start-up never waits for the check, so this does not follow its result.
    static constexpr platform::DependencyStatus dependencyStatus = platform::DependencyStatus::Available;

    /// Call before the first scene loads; a second call does nothing. The check answers in the next frame.
    static void StartInit();
    /// The check has finished, whatever it found.
    static bool IsDependencyReady();

    /// Any thread may call.
    static void OnDebugMessage(std::string_view condition, std::string_view stacktrace, engine::LogLevel type);

private:
    static void OnDependenciesCompleted(platform::DependencyStatus status, const std::string& problem);
};

}  // namespace nebrix
