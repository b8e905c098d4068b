/*
 * Works out the user's folders from environment variables and finds the shipped data by walking up
 * from the executable. The user folders are computed together on first use and held in one shared
 * record, so later changes to the environment have no effect on them. Redirect overwrites that
 * record but leaves the data folder alone, which is searched for separately. Paths are only
 * computed here; no folder is created.
 */
#include "engine/base/folders.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    // A relative value counts as unset, as the XDG rules ask. Without HOME the path starts at the
    // current folder.
    if (base && fs::path(base).is_absolute()) return fs::path(base) / "nebrix";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "nebrix";
}

/// The desktop of the user's own session, which is no folder of the program's.
fs::path DesktopFolder() {
    const char* desktop = std::getenv("XDG_DESKTOP_DIR");
    if (desktop && fs::path(desktop).is_absolute()) return desktop;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / "Desktop";
}

struct UserFolders {
    fs::path saves = XdgFolder("XDG_DATA_HOME", ".local/share");
    fs::path settings = XdgFolder("XDG_CONFIG_HOME", ".config");
    fs::path logs = XdgFolder("XDG_STATE_HOME", ".local/state");
    fs::path desktop = DesktopFolder();
};

UserFolders& User() {
    static UserFolders folders;
    return folders;
}

// Beside or above the program in a checkout; under share/ once installed.
fs::path FindData() {
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    // The root is its own parent, which ends the walk. For /usr/bin/x the second round tries
    // /usr/data, then /usr/share/nebrix/data.
    for (fs::path folder = executable; folder != folder.parent_path();) {
        folder = folder.parent_path();
        for (const fs::path& data : {folder / "data", folder / "share/nebrix/data"}) {
            if (fs::exists(data / "layers.yaml")) return data;
        }
    }
    throw FatalError("there is no data folder beside or above " + executable.string());
}

}  // namespace

fs::path Folders::saves() {
    return User().saves;
}

fs::path Folders::settings() {
    return User().settings;
}

fs::path Folders::logs() {
    return User().logs;
}

fs::path Folders::desktop() {
    return User().desktop;
}

void Folders::Redirect(const fs::path& folder) {
    User() = {folder, folder / "settings", folder / "logs", folder / "desktop"};
}

fs::path Folders::data() {
    static const fs::path folder = FindData();
    return folder;
}

}  // namespace engine
