#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <utility>

#include "engine/base/folders.h"
#include "engine/host/application.h"
#include "platform/desktop/notifier.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

/// The lock is on the folder itself, so it works on a read-only disk, and it ends however the process does.
void ClaimSaveFolder() {
    const std::filesystem::path folder = engine::Folders::saves();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::FatalError(fmt::format("Nebrix is already running with the saves in {}", folder.string()));
    }
}

std::array<Preferences*, 3> Stores() {
    return {&Prefs(), &PlainPrefs(), &desktop::ServiceState()};
}

}  // namespace

void Open() {
    ClaimSaveFolder();
    static bool isOpen = false;
    if (std::exchange(isOpen, true)) {
        // After a restart in the same process, the stores hold what the disk holds. At the first open they have just
        // read it, as they were made.
        for (Preferences* store : Stores()) store->Reload();
    } else {
        for (Preferences* store : Stores()) {
            engine::Application::onSettled().ConnectForever([store] { store->FlushFrame(); });
            // Whatever the frames left for later is written before the game ends.
            engine::Application::onRunEnded().ConnectForever([store] { store->Flush(); });
        }
    }
    desktop::ShowNotificationsWhileMinimised();
}

SaveProblem SavingProblem() {
    for (const Preferences* store : Stores()) {
        if (const SaveProblem problem = store->problem(); problem != SaveProblem::None) return problem;
    }
    return SaveProblem::None;
}

}  // namespace platform
