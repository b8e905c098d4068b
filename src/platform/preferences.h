#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace platform {

class PreferenceFile;

/// Values under case-sensitive keys that outlast the process. Reads come from memory, and the writes of one frame
/// reach the disk together or not at all. A bool is stored as the int 0 or 1; reading a value as any other type
/// than its own gives the fallback. Any thread may use it.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    enum class Protection { Encrypted, Plain };

    /// The game uses Prefs() and PlainPrefs().
    Preferences(const std::filesystem::path& file, Protection protection);
    ~Preferences();

    bool HasKey(std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string> Keys() const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Stores the changes now rather than at the end of the frame. When the disk refuses them, they stay in memory
    /// and are tried again with the next change.
    void Flush();
    /// Forgets what is in memory, stored or not, and opens the file again.
    void Reload();

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);

    mutable std::mutex _mutex;
    std::filesystem::path _path;
    Protection _protection;
    std::unique_ptr<PreferenceFile> _file;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _values;
    std::unordered_set<std::string> _unstoredKeys;
    bool _changedSinceFlush = false;
};

/// The encrypted store, where nearly everything is kept.
Preferences& Prefs();
/// A separate store, in the clear.
Preferences& PlainPrefs();

}  // namespace platform
