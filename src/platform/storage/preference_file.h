#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/storage/blob_table.h"

namespace platform {

class Cipher;

/// The stored form of Preferences. It never throws, and never destroys what it cannot read.
class PreferenceFile {
public:
    struct Entry {
        std::string key;
        /// Nothing deletes the key.
        std::optional<Preferences::Value> value;
    };

    /// Without a cipher, names and values lie in the clear.
    PreferenceFile(std::filesystem::path file, Cipher* cipher);

    /// Leaves out values that were tampered with. A file that is unreadable as a whole is set aside.
    std::vector<Entry> Load();
    /// All or none. The first of a run of failures is logged.
    bool Store(std::span<const Entry> entries);
    /// Why the last Store failed, or why none may.
    SaveProblem problem() const { return _problem; }

private:
    std::vector<Entry> ReadEntries(BlobTable& table) const;
    std::vector<Entry> ReadFromAnyDisk();
    std::vector<Entry> ReadThroughCopy(const BlobTable::Error& whyNotHere);
    std::vector<Entry> ReadWithoutLog(const BlobTable::Error& whyNotHere, std::string_view whyNoCopy);
    BlobTable::Change Encode(const Entry& entry) const;
    std::optional<Entry> Decode(std::string_view name, std::string_view bytes) const;
    void StoreKey();
    void Apply(std::span<const BlobTable::Change> changes);
    SaveProblem ProblemBehind(const BlobTable::Error& error) const;
    std::string FolderProblem() const;

    std::filesystem::path _file;
    Cipher* _cipher;
    std::optional<BlobTable> _table;
    /// Until it is, whatever is written could not be read at the next start.
    bool _isKeyUnstored;
    /// What every Store meets in this run, as writing would bury data: data that could not be set aside, or commits
    /// that could not be read.
    std::optional<BlobTable::Error> _refusal;
    SaveProblem _problem = SaveProblem::None;
};

}  // namespace platform
