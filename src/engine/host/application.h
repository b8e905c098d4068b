#pragma once

#include "engine/base/rebuilt.h"
#include "engine/base/signal.h"

namespace engine {

enum class Drawing { On, Off };

/// The running program and its frame.
class Application {
public:
    static std::string_view version();

    /// One whole frame, `seconds` of real time after the last.
    static void RunFrame(double seconds, Drawing drawing);
    /// The most frames that a window shows in a second.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks the host to end the program after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// The last thing in every frame, and once more after a pause and after the scene is torn down at quit:
    /// the moment to store what was changed.
    static Signal<>& onSettled();
    static Signal<>& onQuit();
    /// At the end of a shutdown, once every node is gone: the moment to forget what belongs to one run, so that a
    /// start in the same process begins as a first start does.
    static Signal<>& onRunEnded();

    // For hosts.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Tells everyone, then destroys every node and ends all routines, tweens and work.
    static void Shutdown();
    /// How many times Shutdown has run.
    static int shutdowns();
};

/// What the game keeps from its start to its shutdown: made on first use, and made afresh on the first use after a
/// shutdown, for a start in the same process.
template <class T>
using UntilShutdown = Rebuilt<T, &Application::shutdowns>;

/// An object of one run of the game. Its listeners, routines and tweens end at the shutdown, even while something,
/// such as an UntilShutdown that has been replaced, still holds it.
class RunObject : public Object {
protected:
    RunObject();
};

}  // namespace engine
