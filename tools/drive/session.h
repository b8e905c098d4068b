#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drive/command.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace drive {

struct Options {
    std::filesystem::path saveDir;
    std::string profile = "fresh";
    uint64_t seed = 1;
    engine::DateTime now;
    engine::Size size{540, 960};
    std::vector<std::filesystem::path> overlays;
    bool render = false;
    /// Commands come from a script, not from standard input.
    bool scripted = false;
    /// This is the run's first process, and it found the save folder empty: the profile is to be applied.
    bool saveWasEmpty = false;
};

// The game process, as commands see it.

inline constexpr double kFrameSeconds = 1.0 / 60;
/// How many seconds an `until` waits unless told otherwise.
inline constexpr double kDefaultPatience = 30;

const Options& options();

bool IsBooted();
/// Starts the game unless it is running, without a frame.
void Boot();
/// From now on, as with `--render`.
void DrawEveryFrame();
/// These boot the game first.
void RunFrame();
void RunSeconds(double seconds);
/// The real time of the longest frame run since the last call, in milliseconds.
double TakeLongestFrameMs();
/// Runs frames until the condition holds. After `seconds` it fails the command with "timed out waiting for <what>".
void RunUntil(const std::function<bool()>& condition, double seconds, const std::string& what);
/// For `until LOOK PATH OPERATOR VALUE [SECONDS]`: runs frames until `expect` would pass on what `look` answers, and
/// gives that answer.
void RunUntilExpected(const std::function<Json()>& look, Words& words, Json& answer);

/// While one lives, the first frame after which its condition holds ends every command that is running: RunFrame
/// throws Reached, for the maker to catch.
class FrameStop {
public:
    struct Reached {};

    explicit FrameStop(std::function<bool()> condition);
    ~FrameStop();
    FrameStop(const FrameStop&) = delete;
    FrameStop& operator=(const FrameStop&) = delete;
};

/// Sets the process up, before its first command.
void BeginSession(Options options);
/// Runs one command and gives its answer. An error that the game logs meanwhile fails it, unless announced.
Json Execute(const std::vector<std::string>& line);
/// Lets errors that contain this text pass from now on.
void ExpectError(std::string text);
/// The warnings that the game logged since the last call.
std::vector<std::string> TakeWarnings();

}  // namespace drive
