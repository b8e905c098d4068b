#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/routine.h"

namespace engine {

/// A scene load under way. `co_await` it to wait until the scene is running.
class SceneLoad {
public:
    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsDone() const;

    Wait operator co_await() const;

private:
    std::shared_ptr<State> _state;
};

/// The scenes of data/scenes/, each in a file named after its build index and its name: "05_Farm.yaml".
class Scenes {
public:
    static constexpr int kNone = -1;

    /// Reads the scene on a worker and, at the start of a later frame, swaps it for the current one.
    /// Loads take their turns in the order they were asked for. Throws when there is no such scene.
    static SceneLoad Load(int buildIndex);
    static bool IsLoading();

    static int currentIndex();
    static bool Exists(int buildIndex);
    /// "Farm" and "scenes/05_Farm"; empty for an index without a scene.
    static std::string NameOf(int buildIndex);
    static std::string PathOf(int buildIndex);

    /// The old scene is gone and the new one not yet created.
    static Signal<>& onUnloaded();
    /// With the build index, once the new scene's components have been created, enabled and started.
    static Signal<int>& onLoaded();

    /// For the frame loop.
    static void ActivateReadyLoad();
};

}  // namespace engine
