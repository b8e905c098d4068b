/*
 * Wraps an SQLite connection to one table of names and bytes. Nearly every SQLite result passes
 * through Check, which throws an Error that tells damaged content from a disk problem. Apply runs
 * statements prepared once by the constructor, while ForEach prepares its own query.
 */
#include "platform/storage/blob_table.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// With a write-ahead log, a commit survives the death of the process without waiting for the disk.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID";

std::string ToUri(const std::filesystem::path& file, BlobTable::Access access) {
    std::string uri = "file:";
    // Escapes every byte but letters and digits, so that "?", "#" or "%" in a path is not read as
    // URI syntax: "a b.db" becomes "file:a%20b%2Edb".
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return access == BlobTable::Access::Frozen ? uri + "?mode=ro&immutable=1" : uri;
}

SaveProblem ProblemOfResult(int result, int systemError) {
    // Tested first, so a file that cannot be opened for lack of space counts as DiskFull, not
    // ReadOnly.
    if (result == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) {
        return SaveProblem::DiskFull;
    }
    if (result == SQLITE_READONLY || result == SQLITE_PERM || result == SQLITE_CANTOPEN || systemError == EROFS ||
        systemError == EACCES || systemError == EPERM) {
        return SaveProblem::ReadOnly;
    }
    return SaveProblem::DiskError;
}

// The view points into SQLite's memory and lasts only until the next step, so a visitor of ForEach
// must copy what it keeps.
std::string_view Column(sqlite3_stmt* row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(row, index))};
}

}  // namespace

// SQLite refuses to close a connection with open statements. _database is declared before them, so
// it is destroyed last.
void BlobTable::Release::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void BlobTable::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

BlobTable::BlobTable(const std::filesystem::path& file, Access access) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(ToUri(file, access).c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // Even a failed open usually yields a handle. It must be owned before Check throws, both to be
    // closed and to supply the message.
    _database.reset(database);
    Check(result);
    if (access == Access::Frozen) return;

    Check(sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr));
    // Takes the write lock at once, so a competing writer is met before any row has changed.
    _begin = Prepare("BEGIN IMMEDIATE");
    _put = Prepare("INSERT OR REPLACE INTO entries (name, value) VALUES (?, ?)");
    _delete = Prepare("DELETE FROM entries WHERE name = ?");
    _commit = Prepare("COMMIT");
}

void BlobTable::EmptyLog() {
    Check(sqlite3_exec(_database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr));
}

void BlobTable::ForEach(const std::function<void(std::string_view, std::string_view)>& visit) {
    const Statement rows = Prepare("SELECT name, value FROM entries");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) visit(Column(rows.get(), 0), Column(rows.get(), 1));
}

void BlobTable::Apply(std::span<const Change> changes) {
    Run(_begin);
    for (const Change& change : changes) {
        if (change.bytes) {
            // Empty bytes are stored as an empty blob, not as NULL, which the column forbids.
            Run(_put, {change.name, *change.bytes});
        } else {
            Run(_delete, {change.name});
        }
    }
    Run(_commit);
}

int BlobTable::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const int systemError = sqlite3_system_errno(_database.get());
    std::string message = sqlite3_errmsg(_database.get());
    if (systemError != 0) message += fmt::format(" ({})", std::strerror(systemError));
    throw Error(message, result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR,
                ProblemOfResult(result, systemError));
}

BlobTable::Statement BlobTable::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void BlobTable::Run(const Statement& statement, std::initializer_list<std::string_view> arguments) {
    int index = 0;
    for (const std::string_view argument : arguments) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the argument's bytes must
        // outlive the step below.
        Check(sqlite3_bind_blob64(statement.get(), ++index, argument.data(), argument.size(), SQLITE_STATIC));
    }
    Check(sqlite3_step(statement.get()));
    // Makes the statement ready for its next run. The old bindings remain, but the next Run
    // replaces them before it steps.
    sqlite3_reset(statement.get());
}

}  // namespace platform
