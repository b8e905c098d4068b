#pragma once

#include <sys/types.h>

#include <cstdio>

#include "drive/session.h"

namespace drive {

/// The game in a child process, so that it can be restarted, killed or crash while the run goes on.
/// The parent must never touch the engine: the child is a fork of it.
class GameProcess {
public:
    explicit GameProcess(const Options& options);
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    Json Execute(const std::vector<std::string>& line);
    /// What is on screen.
    Json Report();
    /// Shuts the game down in order. The answer fails when that logs an error or the process ends badly.
    Json Quit();
    void Kill();

    bool IsAlive() const { return _pid != 0; }
    /// The game's wall clock as of its last answer.
    engine::DateTime now() const { return _now; }

private:
    /// Waits for the process to end. Empty when it ended well, and otherwise how it did.
    std::string Reap();

    pid_t _pid = 0;
    std::FILE* _requests = nullptr;
    std::FILE* _replies = nullptr;
    engine::DateTime _now;
};

/// One line of JSON. Bytes that are not UTF-8 are replaced.
std::string ToLine(const Json& json);

}  // namespace drive
