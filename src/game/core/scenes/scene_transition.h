#pragma once

#include <functional>
#include <optional>

#include "engine/scene/routine.h"

namespace nebrix {

/// The one shape of every change of scene: cover, prepare, wait for consent, load, announce, uncover.
/// The StartGame router fills one in for each destination.
struct SceneTransition {
    enum class Kind {
        /// Sets the time scale back to 1, which a match leaves at 0.
        Menu,
        /// Clears the top bar.
        Level,
        /// Loads nothing and leaves the screen covered: the match resets in place, and then uncovers it.
        SameLevelScene,
    };

    /// Runs the transition on the process-wide runner. It is dropped while another has yet to leave the present scene,
    /// and waits its turn when asked for by the scene that is arriving.
    static void Start(SceneTransition transition);
    static bool IsUnderWay();
    /// Whether the last scene that arrived is a match's, of any kind but Menu.
    static bool IsAtMatch();
    /// Until the advertising consent has an outcome, but for a few seconds at most, not counting those in which its
    /// form is on screen.
    static engine::Routine WaitForConsent();

    Kind kind = Kind::Menu;
    bool isNeedAdvice = true;
    /// Whether the consent form may open from now on; unset leaves that as it is.
    std::optional<bool> isCanShowConsent{};
    bool waitsForConsent = false;
    /// Runs to its end once the screen is covered.
    engine::Routine routine{};
    /// After `routine`: sets up the global state, and returns the build index to load.
    std::function<int()> prepare{};
    std::function<void()> onUncovered{};
};

}  // namespace nebrix
