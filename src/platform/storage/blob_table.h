#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// A database file that holds one table of bytes by name.
class BlobTable {
public:
    class Error : public std::runtime_error {
    public:
        Error(const char* message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

        /// The file's content is at fault, rather than the disk.
        bool isDamage;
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
