#pragma once

#include <string>
#include <string_view>

#include "game/core/remote/remote_keys_container.h"

namespace nebrix {

/// Reads the remote configuration. A key gives its in-app default until the service is ready, and whenever the
/// remote value is of the wrong form; a key without a default gives "", 0 or false.
class RSController {
public:
    /// Hands the in-app defaults to the service.
    static void RSRemoteDoInit();
    static bool isRemoteInitialized();
    /// Fetches the remote values and, when that succeeds, activates them. Returns at once.
    static void RemoteFetchDataProcess();

    static std::string RSGetRemoteString(std::string_view key);
    static int RSGetRemoteInt(std::string_view key);
    static float RSGetRemoteFloat(std::string_view key);
    static bool RSGetRemoteBool(std::string_view key);
};

/// Remote values that are kept in the preferences, so that one received once stays in force while fetches fail.
class RSPrefs {
public:
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);
};

}  // namespace nebrix
