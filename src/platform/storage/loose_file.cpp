/*
 * Replaces files whole by filling a neighbour and renaming it over the target, and sorts disk
 * errors by what they mean for saving. ReplaceFile tries once, moves aside what blocks the path,
 * and tries once more. CannotWriteError tests a folder by really creating a file in it, and
 * WhyCannotWrite puts the answer into words.
 */
#include "platform/storage/loose_file.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <mutex>

#include "platform/storage/set_aside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code WriteWhole(const fs::path& file, std::string_view content) {
    // A stream tells that it failed but not why, so the cause is taken from errno. Clearing it
    // first keeps an older error from being reported; EIO stands in when none was set.
    errno = 0;
    std::ofstream stream(file, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes the buffer, so a full disk may show only here, and the stream is checked
    // afterwards.
    stream.close();
    return stream ? std::error_code() : std::error_code(errno ? errno : EIO, std::generic_category());
}

std::error_code TryReplace(const fs::path& file, std::string_view content) {
    const fs::path temporary = fs::path(file) += ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteWhole(temporary, content);
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        // The removal has an error of its own, as its success would clear the one to return.
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

/// One thread at a time, as writers on others may meet the same obstacle.
void ClearTheWay(const fs::path& folder, const fs::path& file) {
    static std::mutex clearing;
    const std::scoped_lock lock(clearing);
    std::error_code error;
    fs::path part = folder;
    // Goes from the outside in: for a/b/c.dat it looks at a, then a/b. The first file found ends
    // the search, as nothing can exist beneath it.
    for (const fs::path& name : file.parent_path().lexically_relative(folder)) {
        part /= name;
        if (fs::exists(part, error) && !fs::is_directory(part, error)) {
            SetAside(part, "a file stands where a folder belongs");
            return;
        }
    }
    if (fs::is_directory(file, error)) SetAside(file, "a folder stands where a file belongs");
}

/// A disk without a free inode takes writes to the files it has, and tells a new file's failure only here.
std::error_code MakeAndRemoveFile(const fs::path& folder) {
    std::string probe = folder / ".write-check-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return {errno, std::generic_category()};
    close(descriptor);
    unlink(probe.c_str());
    return {};
}

}  // namespace

std::error_code ReplaceFile(const fs::path& folder, std::string_view path, std::string_view content) {
    const fs::path file = folder / path;
    std::error_code error = TryReplace(file, content);
    // Moving things aside frees no space, so a full disk is reported at once.
    if (error && error != std::errc::no_space_on_device) {
        ClearTheWay(folder, file);
        error = TryReplace(file, content);
    }
    return error;
}

std::error_code RemoveFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    return error;
}

SaveProblem ProblemOf(const std::error_code& error) {
    if (!error) return SaveProblem::None;
    // std::errc has no name for an exceeded quota, hence the comparison by number.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT) {
        return SaveProblem::DiskFull;
    }
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted) {
        return SaveProblem::ReadOnly;
    }
    return SaveProblem::DiskError;
}

std::error_code CannotWriteError(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = MakeAndRemoveFile(folder);
    return error;
}

std::string WhyCannotWrite(const fs::path& folder) {
    const std::error_code error = CannotWriteError(folder);
    return error ? fmt::format("{} cannot be written: {}", folder.string(), error.message()) : "";
}

}  // namespace platform
