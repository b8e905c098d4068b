#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace platform {

/// Renames a file that cannot be used to a free "<name>.unreadable-N" and logs why. Files whose names add one of
/// the `companions` go with it. False when it could not be moved.
bool SetAside(const std::filesystem::path& file, std::string_view reason,
              std::initializer_list<const char*> companions = {});

}  // namespace platform
