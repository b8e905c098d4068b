#include "platform/storage/preference_file.h"

#include <stdlib.h>

#include <cerrno>
#include <charconv>

#include "engine/base/log.h"
#include "platform/storage/cipher.h"
#include "platform/storage/loose_file.h"
#include "platform/storage/set_aside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;

// A value is a letter for its type followed by its text. A sealed row is "<length of the key>:<key><value>".
constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kText = 's';

std::string ValueToText(const Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return fmt::format("{}{}", kInt, *number);
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("{}{}", kFloat, *number);
    return kText + std::get<std::string>(value);
}

template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Value> ValueFromText(std::string_view text) {
    if (text.starts_with(kInt)) return ParseExactly<int>(text.substr(1));
    if (text.starts_with(kFloat)) return ParseExactly<float>(text.substr(1));
    if (text.starts_with(kText)) return std::string(text.substr(1));
    return std::nullopt;
}

std::optional<PreferenceFile::Entry> MakeEntry(std::string_view key, std::string_view valueText) {
    auto value = ValueFromText(valueText);
    if (!value) return std::nullopt;
    return PreferenceFile::Entry{std::string(key), std::move(value)};
}

/// The write-ahead log, whose commits only a normal open reads: it writes an index of them beside it.
fs::path LogOf(const fs::path& file) {
    return fs::path(file) += "-wal";
}

bool HoldsCommits(const fs::path& log) {
    std::error_code error;
    const auto size = fs::file_size(log, error);
    return !error && size > 0;
}

/// A fresh folder of its own in `parent`, removed with what it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent) {
        std::string pattern = parent / "nebrix-store-XXXXXX";
        if (!mkdtemp(pattern.data())) throw fs::filesystem_error("", std::error_code(errno, std::generic_category()));
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path file, Cipher* cipher)
    : _file(std::move(file)), _cipher(cipher), _isKeyUnstored(cipher && cipher->StoreKey()) {}

std::vector<PreferenceFile::Entry> PreferenceFile::Load() {
    std::error_code ignored;
    if (_isKeyUnstored || !std::filesystem::exists(_file, ignored)) return {};
    try {
        return ReadFromAnyDisk();
    } catch (const BlobTable::Error& error) {
        _table.reset();
        if (!SetAside(_file, error.what(), {"-wal", "-shm"})) {
            _refusal.emplace("the save folder cannot be used", false, SaveProblem::ReadOnly);
        }
        return {};
    }
}

bool PreferenceFile::Store(std::span<const Entry> entries) {
    std::vector<BlobTable::Change> changes;
    for (const Entry& entry : entries) changes.push_back(Encode(entry));
    const bool wasFailing = _problem != SaveProblem::None;
    try {
        if (_isKeyUnstored) StoreKey();
        if (_refusal) throw *_refusal;
        Apply(changes);
        _problem = SaveProblem::None;
        if (wasFailing) engine::Log::Info("{} is saved again", _file.string());
    } catch (const BlobTable::Error& error) {
        _table.reset();
        if (!wasFailing) engine::Log::Error("Cannot save {}: {}{}", _file.string(), error.what(), FolderProblem());
        _problem = ProblemBehind(error);
    }
    return _problem == SaveProblem::None;
}

/// Nothing sealed under the key is written before it.
void PreferenceFile::StoreKey() {
    if (const std::error_code error = _cipher->StoreKey()) {
        throw BlobTable::Error(fmt::format("its key cannot be written: {}", error.message()), false, ProblemOf(error));
    }
    _isKeyUnstored = false;
    // A file already there was sealed under a key that is lost: it is set aside like any that cannot be read.
    Load();
}

void PreferenceFile::Apply(std::span<const BlobTable::Change> changes) {
    if (!_table) {
        std::error_code ignored;
        std::filesystem::create_directories(_file.parent_path(), ignored);
        _table.emplace(_file, BlobTable::Access::ReadWrite);
    }
    try {
        _table->Apply(changes);
    } catch (const BlobTable::Error& error) {
        // The log keeps the room of the transactions before until it is emptied; on a full disk that room may be
        // all there is.
        if (error.problem != SaveProblem::DiskFull) throw;
        _table.emplace(_file, BlobTable::Access::ReadWrite);
        _table->EmptyLog();
        _table->Apply(changes);
    }
}

/// The database cannot open a file in a folder that takes no new one, as on a disk without a free inode, and says
/// only that the file cannot be opened: the folder tells whether the disk is full.
SaveProblem PreferenceFile::ProblemBehind(const BlobTable::Error& error) const {
    if (error.problem != SaveProblem::ReadOnly) return error.problem;
    const SaveProblem folder = ProblemOf(CannotWriteError(_file.parent_path()));
    return folder == SaveProblem::None ? error.problem : folder;
}

/// What the database's own error may hide: that nothing at all can be written beside it.
std::string PreferenceFile::FolderProblem() const {
    const std::string problem = WhyCannotWrite(_file.parent_path());
    return problem.empty() ? "" : "; " + problem;
}

std::vector<PreferenceFile::Entry> PreferenceFile::ReadFromAnyDisk() {
    try {
        return ReadEntries(_table.emplace(_file, BlobTable::Access::ReadWrite));
    } catch (const BlobTable::Error& error) {
        if (error.isDamage) throw;
        _table.reset();
        if (HoldsCommits(LogOf(_file))) return ReadThroughCopy(error);
        BlobTable frozen(_file, BlobTable::Access::Frozen);
        return ReadEntries(frozen);
    }
}

/// Where the disk refuses the index of the log, a copy of the file and its log opens normally in a folder that takes
/// it.
std::vector<PreferenceFile::Entry> PreferenceFile::ReadThroughCopy(const BlobTable::Error& whyNotHere) {
    std::string whyNoCopy = "no copy can be made in the temporary folder";
    try {
        const fs::path parent = fs::temp_directory_path();
        whyNoCopy = fmt::format("no copy can be made in {}", parent.string());
        const ScratchFolder folder(parent);
        const fs::path copy = folder.path() / _file.filename();
        fs::copy_file(_file, copy);
        fs::copy_file(LogOf(_file), LogOf(copy));
        BlobTable table(copy, BlobTable::Access::ReadWrite);
        return ReadEntries(table);
    } catch (const fs::filesystem_error& error) {
        whyNoCopy += ": " + error.code().message();
    } catch (const BlobTable::Error& error) {
        if (error.isDamage) throw;
        whyNoCopy += fmt::format(": {}", error.what());
    }
    return ReadWithoutLog(whyNotHere, whyNoCopy);
}

/// What the file held before the commits of its log, which nothing in this run may be stored over: they are read
/// again at the next start that can open it.
std::vector<PreferenceFile::Entry> PreferenceFile::ReadWithoutLog(const BlobTable::Error& whyNotHere,
                                                                  std::string_view whyNoCopy) {
    const std::string reason = fmt::format("its newest values lie in {}, which cannot be read here ({}), and {}",
                                           LogOf(_file).string(), whyNotHere.what(), whyNoCopy);
    engine::Log::Error("Cannot save {} in this run: {}", _file.string(), reason);
    _refusal.emplace(reason, false, whyNotHere.problem);
    _problem = whyNotHere.problem;
    try {
        BlobTable frozen(_file, BlobTable::Access::Frozen);
        return ReadEntries(frozen);
    } catch (const BlobTable::Error&) {
        // Its table may lie in the log alone, as a first run leaves it: that is no damage to set aside.
        return {};
    }
}

std::vector<PreferenceFile::Entry> PreferenceFile::ReadEntries(BlobTable& table) const {
    std::vector<Entry> entries;
    int damaged = 0;
    table.ForEach([&](std::string_view name, std::string_view bytes) {
        if (auto entry = Decode(name, bytes)) {
            entries.push_back(std::move(*entry));
        } else {
            ++damaged;
        }
    });
    if (damaged > 0 && entries.empty()) throw BlobTable::Error("its key is lost, or every value is damaged", true);
    if (damaged > 0) engine::Log::Warning("{}: {} damaged values read as absent", _file.string(), damaged);
    return entries;
}

BlobTable::Change PreferenceFile::Encode(const Entry& entry) const {
    std::string name = _cipher ? _cipher->Digest(entry.key) : entry.key;
    if (!entry.value) return {std::move(name), std::nullopt};
    std::string bytes = ValueToText(*entry.value);
    if (_cipher) bytes = _cipher->Seal(fmt::format("{}:{}{}", entry.key.size(), entry.key, bytes), name);
    return {std::move(name), std::move(bytes)};
}

std::optional<PreferenceFile::Entry> PreferenceFile::Decode(std::string_view name, std::string_view bytes) const {
    if (!_cipher) return MakeEntry(name, bytes);

    const std::optional<std::string> opened = _cipher->Unseal(bytes, name);
    if (!opened) return std::nullopt;
    const std::string_view row = *opened;
    const size_t colon = row.find(':');
    const auto keySize = ParseExactly<size_t>(row.substr(0, colon));
    if (colon == row.npos || !keySize || *keySize >= row.size() - colon) return std::nullopt;
    return MakeEntry(row.substr(colon + 1, *keySize), row.substr(colon + 1 + *keySize));
}

}  // namespace platform
