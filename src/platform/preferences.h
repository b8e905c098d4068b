#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace platform {

class PreferenceFile;

/// Why the changes that wait in memory could not be stored.
enum class SaveProblem { None, DiskFull, ReadOnly, DiskError };

/// Values under case-sensitive keys that outlast the process, and the files beside them that must agree with them.
/// Reads come from memory, and the writes of one frame reach the disk together or not at all. A bool is stored as
/// the int 0 or 1; reading a value as any other type than its own gives the fallback. Any thread may use it.
///
/// A file written here is part of the frame's transaction: the store keeps its content, and hands it out to
/// readers, until the file itself has been written; a failure or the end of the process in between is mended at
/// the next start. Keys that begin with '/' are the store's own: the files it still has to write.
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

    // Files by their path inside the store's folder.
    bool HasFile(std::string_view path) const;
    /// Nothing when the file is missing or cannot be read.
    std::optional<std::string> ReadFile(std::string_view path) const;
    void WriteFile(std::string_view path, std::string content);
    void RemoveFile(std::string_view path);
    /// The folder and everything in it, at once.
    void RemoveFolder(std::string_view path);

    /// Stores the changes now rather than at the end of the frame, then writes the files that the disk lacks. What
    /// the disk refuses stays in memory and is tried again, in order, at the next flush.
    void Flush();
    /// The same at the end of a frame, writing only the files that a few milliseconds allow: the first start
    /// writes thousands.
    void FlushFrame();
    /// Forgets what is in memory, stored or not, and opens the file again.
    void Reload();
    /// What kept the last flush from storing everything, or keeps every flush from storing.
    SaveProblem problem() const;
    /// How many files are held, stored or not, that the disk does not have yet.
    size_t unwrittenFiles() const;

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// A file's content as the next transaction leaves it; without content, the file goes.
    struct StagedFile {
        std::optional<std::string> content;
        /// The store holds it, so that it is written again at the next start.
        bool isStored = false;
    };

    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);
    void StageFile(std::string_view path, std::optional<std::string> content);
    const StagedFile* FindStagedFile(std::string_view path) const;
    void Flush(std::chrono::steady_clock::duration fileBudget);
    bool StoreChanges();
    void WriteStoredFiles(std::chrono::steady_clock::duration budget);

    mutable std::mutex _mutex;
    std::filesystem::path _path;
    Protection _protection;
    std::unique_ptr<PreferenceFile> _file;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _values;
    std::unordered_set<std::string> _unstoredKeys;
    std::map<std::string, StagedFile, std::less<>> _stagedFiles;
    /// Files on the disk whose stored content is no longer needed.
    std::set<std::string, std::less<>> _writtenFiles;
    SaveProblem _storeProblem = SaveProblem::None;
    SaveProblem _fileProblem = SaveProblem::None;
};

/// The encrypted store, where nearly everything is kept.
Preferences& Prefs();
/// A separate store, in the clear.
Preferences& PlainPrefs();

}  // namespace platform
