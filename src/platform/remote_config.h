#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

enum class FetchStatus { NotFetched, Success, Failure };

/// Values that can change without a new release. On the desktop a fetch reads the optional remote-config.yaml in
/// the settings folder, a map of keys to plain values.
class RemoteConfig {
public:
    /// Every value travels as text; engine::ToText makes it from a number or a bool.
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The in-app defaults, which answer for every key that no activated fetch has brought.
    static void SetDefaults(Values defaults, std::function<void()> onDone);
    /// Always asks anew. What it brings has no effect until Activate.
    static void Fetch(std::function<void(FetchStatus)> onDone);
    /// False when there was nothing new to activate.
    static bool Activate();
    static FetchStatus lastFetchStatus();

    /// The activated value, else the default; an activated value that is not of the type is passed over and named in
    /// the log. Failing both: empty, 0 or false.
    static std::string GetString(std::string_view key);
    static int64_t GetInt64(std::string_view key);
    static double GetDouble(std::string_view key);
    static bool GetBool(std::string_view key);
};

}  // namespace platform
