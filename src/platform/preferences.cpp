/*
 * Keeps values and staged files in memory and moves them to the disk in a fixed order. Set,
 * DeleteKey and StageFile record changes, StoreChanges commits them to the PreferenceFile, and
 * WriteStoredFiles then brings the staged files to their places in the folder. A file is touched
 * only after the store holds its row, so an interruption leaves a row from which Reload stages it
 * again. Once written, its path waits in _writtenFiles until another StoreChanges deletes the row.
 * MarkChanged, FindStagedFile, StoreChanges and WriteStoredFiles take no lock themselves: the
 * caller must hold _mutex, which is not recursive.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "platform/storage/cipher.h"
#include "platform/storage/loose_file.h"
#include "platform/storage/preference_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The row that keeps a file's content until the file is written; an int instead of a text removes the file.
constexpr char kFileRow = '/';
/// How long the end of a frame may spend on files.
constexpr auto kFrameFileBudget = std::chrono::milliseconds(4);

std::string FileRowKey(std::string_view path) {
    return kFileRow + std::string(path);
}

// An empty file gives an empty string, not nothing. A file that shrinks between the size check and
// the read gives nothing.
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

// The slash check keeps siblings apart: for the folder "a", "a/b" is inside, while "ab/c" and "a"
// itself are not.
bool IsInside(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file, Protection protection)
    : _path(file), _protection(protection) {
    Reload();
}

// Defined here because the header only declares PreferenceFile, and unique_ptr needs the complete
// type to delete it.
Preferences::~Preferences() = default;

template <class T>
std::optional<T> Preferences::Get(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    // The copy is made under the lock, since another thread may change or erase the entry as soon
    // as it is released.
    return value ? std::optional(*value) : std::nullopt;
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Preferences::Keys() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key).value_or(std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // An unchanged value causes no write. The variant compares types too, so a float 1 over an int
    // 1 counts as a change.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    if (_values.erase(std::string(key)) > 0) MarkChanged(key);
}

void Preferences::MarkChanged(std::string_view key) {
    // Only the key is noted; StoreChanges looks up the value when it runs. Setting a key to 1, 2
    // and 3 within a frame stores one entry, with 3.
    _unstoredKeys.emplace(key);
}

bool Preferences::HasFile(std::string_view path) const {
    {
        const std::scoped_lock lock(_mutex);
        // A staged entry outranks the disk: a staged removal answers false even while the file is
        // still there. The lock ends with this block, so the disk is asked without holding up
        // other threads.
        if (const StagedFile* staged = FindStagedFile(path)) return staged->content.has_value();
    }
    std::error_code error;
    return fs::is_regular_file(_path.parent_path() / path, error);
}

std::optional<std::string> Preferences::ReadFile(std::string_view path) const {
    {
        const std::scoped_lock lock(_mutex);
        if (const StagedFile* staged = FindStagedFile(path)) return staged->content;
    }
    return ReadWhole(_path.parent_path() / path);
}

void Preferences::WriteFile(std::string_view path, std::string content) {
    StageFile(path, std::move(content));
}

void Preferences::RemoveFile(std::string_view path) {
    StageFile(path, std::nullopt);
}

void Preferences::RemoveFolder(std::string_view path) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_stagedFiles, [&](const auto& staged) {
        if (!IsInside(staged.first, path)) return false;
        if (staged.second.isStored) _writtenFiles.insert(staged.first);
        return true;
    });
    std::error_code error;
    fs::remove_all(_path.parent_path() / path, error);
    if (error) engine::Log::Error("Cannot delete {}: {}", (_path.parent_path() / path).string(), error.message());
}

void Preferences::StageFile(std::string_view path, std::optional<std::string> content) {
    const std::scoped_lock lock(_mutex);
    // The path may still wait for its old row to be deleted. Left in the set, it would put a
    // deletion of the same row into the batch that stores the new content.
    if (const auto written = _writtenFiles.find(path); written != _writtenFiles.end()) _writtenFiles.erase(written);
    _stagedFiles.insert_or_assign(std::string(path), StagedFile{std::move(content)});
}

const Preferences::StagedFile* Preferences::FindStagedFile(std::string_view path) const {
    const auto found = _stagedFiles.find(path);
    return found == _stagedFiles.end() ? nullptr : &found->second;
}

void Preferences::Reload() {
    const std::scoped_lock lock(_mutex);
    _file = std::make_unique<PreferenceFile>(_path, _protection == Protection::Encrypted ? &SaveCipher() : nullptr);
    std::vector<PreferenceFile::Entry> entries = _file->Load();
    _values.clear();
    _unstoredKeys.clear();
    _stagedFiles.clear();
    _writtenFiles.clear();
    _storeProblem = _file->problem();
    _fileProblem = SaveProblem::None;
    _values.reserve(entries.size());
    for (auto& [key, value] : entries) {
        // A key such as "/a/b.txt" is a pending file, not a value. With a text it becomes a staged
        // write of "a/b.txt", with an int a staged removal; the flag set below tells StoreChanges
        // that the row exists already.
        if (!key.starts_with(kFileRow)) {
            _values.emplace(std::move(key), std::move(*value));
            continue;
        }
        // A file that a failure or the end of the process kept from being written.
        auto* content = std::get_if<std::string>(&*value);
        _stagedFiles.insert_or_assign(key.substr(1),
                                      StagedFile{content ? std::optional(std::move(*content)) : std::nullopt, true});
    }
}

void Preferences::Flush() {
    Flush(std::chrono::steady_clock::duration::max());
}

void Preferences::FlushFrame() {
    Flush(kFrameFileBudget);
}

void Preferences::Flush(std::chrono::steady_clock::duration fileBudget) {
    const std::scoped_lock lock(_mutex);
    if (!StoreChanges()) return;
    WriteStoredFiles(fileBudget);
    // Deletes the rows of the files just written. If this fails, the paths stay in _writtenFiles
    // for the next flush, and a restart before then only repeats the same writes.
    if (!_writtenFiles.empty()) StoreChanges();
}

SaveProblem Preferences::problem() const {
    const std::scoped_lock lock(_mutex);
    // The store's problem comes first: while it lasts, Flush stops before the files, so
    // _fileProblem may date from an earlier flush.
    return _storeProblem != SaveProblem::None ? _storeProblem : _fileProblem;
}

size_t Preferences::unwrittenFiles() const {
    const std::scoped_lock lock(_mutex);
    return _stagedFiles.size();
}

bool Preferences::StoreChanges() {
    std::vector<PreferenceFile::Entry> entries;
    for (const std::string& key : _unstoredKeys) {
        const auto found = _values.find(key);
        // A key that is no longer in _values was deleted, and an entry without a value deletes its
        // row.
        entries.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second)});
    }
    for (const auto& [path, staged] : _stagedFiles) {
        // A removal needs a row of its own, hence the int 0: an entry without a value would delete
        // the row, and the removal would be forgotten if the process ended.
        if (!staged.isStored) entries.push_back({FileRowKey(path), staged.content ? Value(*staged.content) : Value(0)});
    }
    for (const std::string& path : _writtenFiles) entries.push_back({FileRowKey(path), std::nullopt});
    // A store that refuses every write keeps the files that it holds from the disk too.
    if (entries.empty()) return _storeProblem == SaveProblem::None;

    if (!_file->Store(entries)) {
        // The pending sets are left untouched, so the next flush sends the same changes again
        // along with any newer ones.
        _storeProblem = _file->problem();
        return false;
    }
    _storeProblem = SaveProblem::None;
    _unstoredKeys.clear();
    _writtenFiles.clear();
    for (auto& [path, staged] : _stagedFiles) staged.isStored = true;
    return true;
}

/// In the order of their paths, up to the first that the disk refuses.
void Preferences::WriteStoredFiles(std::chrono::steady_clock::duration budget) {
    const fs::path folder = _path.parent_path();
    const auto start = std::chrono::steady_clock::now();
    for (auto staged = _stagedFiles.begin(); staged != _stagedFiles.end();) {
        // Checked only between files, so one large file can overrun the budget. Files left over
        // stay staged and stored, and a later flush continues with them.
        if (std::chrono::steady_clock::now() - start > budget) return;
        const auto& [path, file] = *staged;
        const std::error_code error =
            file.content ? ReplaceFile(folder, path, *file.content) : platform::RemoveFile(folder / path);
        if (error) {
            // Only the first failure in a row is logged; otherwise a full disk would add a line at
            // each frame's flush.
            if (_fileProblem == SaveProblem::None) {
                engine::Log::Error("Cannot write {}: {}; {} keeps it until it can be", (folder / path).string(),
                                   error.message(), _path.string());
            }
            _fileProblem = ProblemOf(error);
            return;
        }
        // This copy must come before the erase, because path refers to the key inside the map node
        // that the erase destroys.
        _writtenFiles.insert(path);
        staged = _stagedFiles.erase(staged);
    }
    // Reached only when no staged file is left, since running out of time and a refused write both
    // return above. The exchange clears the problem, so the recovery is logged once.
    if (std::exchange(_fileProblem, SaveProblem::None) != SaveProblem::None) {
        engine::Log::Info("The files that {} kept are written", _path.string());
    }
}

Preferences& Prefs() {
    // Built on the first call, which reads the saves folder and loads the file. A folder
    // redirected after that has no effect on this store.
    static Preferences store(engine::Folders::saves() / "prefs.db", Preferences::Protection::Encrypted);
    return store;
}

Preferences& PlainPrefs() {
    static Preferences store(engine::Folders::saves() / "plain.db", Preferences::Protection::Plain);
    return store;
}

}  // namespace platform
