#pragma once

#include <filesystem>

namespace engine {

/// Where the program keeps its files. The folders may not exist yet. Any thread may ask.
class Folders {
public:
    /// $XDG_DATA_HOME/nebrix, $XDG_CONFIG_HOME/nebrix and $XDG_STATE_HOME/nebrix, unless redirected.
    static std::filesystem::path saves();
    static std::filesystem::path settings();
    static std::filesystem::path logs();
    /// Where a player finds what the program hands over, such as screenshots: $XDG_DESKTOP_DIR, else ~/Desktop.
    static std::filesystem::path desktop();

    /// Keeps everything under one folder instead: saves in it, the others in "settings", "logs" and "desktop". Call
    /// at start.
    static void Redirect(const std::filesystem::path& folder);

    /// The design data that came with this executable.
    static std::filesystem::path data();
};

}  // namespace engine
