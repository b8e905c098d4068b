#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// A database file that holds one table of bytes by name.
class BlobTable {
public:
    class Error : public std::runtime_error {
    public:
        Error(const std::string& message, bool isDamage, SaveProblem problem = SaveProblem::DiskError)
            : std::runtime_error(message), isDamage(isDamage), problem(problem) {}

        /// The file's content is at fault, rather than the disk.
        bool isDamage;
        /// What the disk said, when it is at fault.
        SaveProblem problem;
    };

    /// A row to write, or without bytes one to delete.
    struct Change {
        std::string name;
        std::optional<std::string> bytes;
    };

    /// Frozen needs no writable disk, and cannot Apply.
    enum class Access { ReadWrite, Frozen };

    /// All of these throw an Error.
    BlobTable(const std::filesystem::path& file, Access access);
    void ForEach(const std::function<void(std::string_view name, std::string_view bytes)>& visit);
    /// As one transaction. After an Error, drop the table: that rolls back.
    void Apply(std::span<const Change> changes);
    /// Moves what the log holds into the file and empties the log, which gives its room back to the disk.
    void EmptyLog();

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int Check(int result) const;
    Statement Prepare(const char* sql);
    void Run(const Statement& statement, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, Release> _database;
    Statement _begin;
    Statement _put;
    Statement _delete;
    Statement _commit;
};

}  // namespace platform
