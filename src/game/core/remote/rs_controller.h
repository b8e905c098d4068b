#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/remote/remote_keys_container.h"

namespace nebrix {

/// Reads the remote configuration. A key gives its in-app default until the service is ready, and whenever the
/// remote value is of the wrong form or outside the key's range; a key without a default gives "", 0 or false.
class RSController {
public:
    /// Hands the in-app defaults to the service.
    static void RSRemoteDoInit();
    static bool isRemoteInitialized();
    /// Fetches the remote values and, when that succeeds, activates them. Returns at once.
    static void RemoteFetchDataProcess();

    static std::string RSGetRemoteString(const RemoteKey& key);
    static int RSGetRemoteInt(const RemoteKey& key);
    static float RSGetRemoteFloat(const RemoteKey& key);
    static bool RSGetRemoteBool(const RemoteKey& key);

    /// Whether a number that the key brings lies in its range. One outside it is named in the log, once for each
    /// value, with what the game keeps instead; `part` tells which number of a value that holds several.
    static bool IsInRange(const RemoteKey& key, double value, std::string_view kept, std::string_view part = {});
    /// Names in the log, once for each value, a remote value that the game repairs or sets aside, what is wrong
    /// with it and what the game keeps instead.
    static void WarnOfValue(const RemoteKey& key, std::string_view value, std::string_view problem,
                            std::string_view kept);
    /// What is wrong with a remote list of ids such as "2_0_1", in which each id lies below `count` and comes once;
    /// nothing when nothing is. `what` names an id: "location".
    static std::optional<std::string> FindOrderProblem(std::span<const std::string> ids, int count,
                                                       std::string_view what);
};

/// Remote values that are kept in the preferences, so that one received once stays in force while fetches fail. A
/// kept number outside its key's range gives way to the remote value.
class RSPrefs {
public:
    static int GetInt(const RemoteKey& key);
    static std::string GetString(const RemoteKey& key);
};

}  // namespace nebrix
