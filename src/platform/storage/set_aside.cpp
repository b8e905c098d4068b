/*
 * Moves an unusable file to the first free numbered name, so that its bytes survive and a new file
 * can take its place.
 */
#include "platform/storage/set_aside.h"

#include "engine/base/log.h"

namespace platform {

bool SetAside(const std::filesystem::path& file, std::string_view reason,
              std::initializer_list<const char*> companions) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(file, aside, error);
    if (error) {
        engine::Log::Error("{} is unreadable ({}) and cannot be moved: {}", file.string(), reason, error.message());
        return false;
    }
    // A companion that doesn't exist merely fails to move, which is ignored. Beside
    // a.db.unreadable-1, a.db-wal becomes a.db.unreadable-1-wal.
    for (const char* suffix : companions) std::filesystem::rename(file.string() + suffix, aside + suffix, error);
    engine::Log::Warning("{} is unreadable ({}); it was set aside as {}", file.string(), reason, aside);
    return true;
}

}  // namespace platform
