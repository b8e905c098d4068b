#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/workers.h"

namespace nebrix {

/// Typed values, one to a scrambled file, at UserData/<path>/<key> in the save folder. A file that is missing,
/// damaged or of another type reads as the fallback. The files are written with the preferences of the same frame,
/// as one transaction (see platform::Preferences). A path or key that would leave the root logs an error. Any
/// thread may call, each on its own files.
class PlayerDataFiles {
public:
    using Bytes = std::vector<uint8_t>;

    static bool HasKey(std::string_view path, std::string_view key);
    static void DeleteKey(std::string_view path, std::string_view key);

    static void SetKey(std::string_view path, std::string_view key, bool value);
    static void SetKey(std::string_view path, std::string_view key, uint8_t value);
    static void SetKey(std::string_view path, std::string_view key, uint16_t value);
    static void SetKey(std::string_view path, std::string_view key, int value);
    static void SetKey(std::string_view path, std::string_view key, std::span<const uint8_t> value);
    static void SetKey(std::string_view path, std::string_view key, std::string_view value);
    /// Keeps a literal from being taken for a bool.
    static void SetKey(std::string_view path, std::string_view key, const char* value) {
        SetKey(path, key, std::string_view(value));
    }

    static bool GetBool(std::string_view path, std::string_view key, bool fallback = false);
    static uint8_t GetByte(std::string_view path, std::string_view key, uint8_t fallback = 0);
    static uint16_t GetUshort(std::string_view path, std::string_view key, uint16_t fallback = 0);
    static Bytes GetByteArray(std::string_view path, std::string_view key, Bytes fallback = {});
    static std::string GetString(std::string_view path, std::string_view key, std::string_view fallback = {});

    /// The same on a worker; call these on the main thread.
    static engine::Task<void> SetKeyAsync(std::string path, std::string key, uint8_t value);
    static engine::Task<uint8_t> GetByteAsync(std::string path, std::string key, uint8_t fallback = 0);
};

/// The store as a whole.
class PlayerFiles {
public:
    static void DeleteAll();
};

}  // namespace nebrix
