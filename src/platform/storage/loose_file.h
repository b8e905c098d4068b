#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/preferences.h"

namespace platform {

/// Gives `folder / path` the whole of `content` through a file beside it, so that an interrupted write leaves the
/// old content. A file that stands where a folder of the path belongs, or a folder where the file belongs, is set
/// aside. Writers on several threads may share folders.
std::error_code ReplaceFile(const std::filesystem::path& folder, std::string_view path, std::string_view content);
/// Nothing when it is already gone.
std::error_code RemoveFile(const std::filesystem::path& file);

/// What an error of the disk means for saving.
SaveProblem ProblemOf(const std::error_code& error);

/// Makes the folder when it is missing, and a file in it that it removes again: what stops that, if anything.
std::error_code CannotWriteError(const std::filesystem::path& folder);
/// Empty when files can be written in the folder, else what stops them: "FOLDER cannot be written: CAUSE".
std::string WhyCannotWrite(const std::filesystem::path& folder);

}  // namespace platform
