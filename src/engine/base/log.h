#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The program's log: standard error, and a file once one is opened. Any thread may write.
/// An error means a fault in the game or its surroundings; a test that logs one unannounced fails.
class Log {
public:
    using Hook = std::function<void(LogLevel, std::string_view message)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);

    /// When off, informative lines are not written; hooks still hear them.
    static void SetVerbose(bool verbose);
    static void OpenFile(const std::filesystem::path& file);

    /// The hook hears every message, on the thread that wrote it, one message at a time. What it logs itself
    /// reaches no hook. Returns the key for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int key);
};

}  // namespace engine
