/*
 * Passes each message to the spdlog sinks first and then to the hooks, all under one mutex. The
 * sinks are spdlog's single-threaded kind, so whatever touches the logger must hold that mutex.
 * The verbosity level filters only what the sinks write.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/base/ordered_map.h"

namespace engine {
namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 2;

struct LogState {
    LogState() {
        logger.set_pattern("%l: %v");
        logger.flush_on(spdlog::level::info);
    }

    // Recursive, because a hook runs with the lock held and may itself log, add or remove hooks.
    std::recursive_mutex mutex;
    spdlog::logger logger{"nebrix", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    OrderedMap<int, Log::Hook> hooks;
    int lastHookKey = 0;
    bool insideHook = false;
};

LogState& State() {
    // Never destroyed, so that the destructors of other statics can log.
    static auto& state = *new LogState;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.logger.log(ToSpdlog(level), message);
    // A message logged by a hook has been written by now; stopping here prevents endless
    // recursion.
    if (state.insideHook) return;

    struct HookScope {
        bool& inside;
        // Resets the flag even when a hook throws; otherwise no hook would hear anything again.
        ~HookScope() { inside = false; }
    } const scope{state.insideHook = true};
    // Looping over a copy lets a hook change the table. A hook removed during the loop still hears
    // this message.
    for (const auto hooks = state.hooks; const auto& [key, hook] : hooks) hook(level, message);
}

void Log::SetVerbose(bool verbose) {
    const std::lock_guard lock(State().mutex);
    State().logger.set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void Log::OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kFileBytes, kOlderFiles);
        // Set on this sink alone, so standard error keeps its shorter pattern without the time.
        sink->set_pattern("%Y-%m-%d %T %l: %v");
        const std::lock_guard lock(State().mutex);
        State().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("no log file is kept: {}", error.what());
    }
}

int Log::AddHook(Hook hook) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Keys count up from 1 and are not reused, so a stale key cannot remove a later hook.
    state.hooks[++state.lastHookKey] = std::move(hook);
    return state.lastHookKey;
}

void Log::RemoveHook(int key) {
    const std::lock_guard lock(State().mutex);
    State().hooks.Remove(key);
}

}  // namespace engine
