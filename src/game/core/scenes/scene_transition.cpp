/*
 * Runs changes of scene as routines on the process-wide runner. Start drops a request or hands it
 * to Run, which waits for its turn and picks LoadScene or ResetInPlace. They share `phase`:
 * Leaving from the start of a transition, Arriving from just before the scene loads, Idle once its
 * Turn is destroyed.
 */
#include "game/core/scenes/scene_transition.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/extensions/locations_extension.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "platform/consent.h"

namespace nebrix {
namespace {

using Kind = SceneTransition::Kind;

constexpr float kMaxConsentSeconds = 5;

enum class Phase { Idle, Leaving, Arriving };
Phase phase = Phase::Idle;
/// The build index of the match's scene that arrived last, -1 after a menu's. A scene loaded since without the router
/// is no match.
int matchScene = -1;

/// Frees the router however a transition ends, also by an error.
struct Turn {
    Turn() { phase = Phase::Leaving; }
    ~Turn() { phase = Phase::Idle; }
};

void NoteLevelScene(int scene) {
    ApplicationController::sceneIndex = scene;
    ApplicationController::isLargeLocation =
        LocationsExtension::IsLargeLocation(ApplicationController::gameController->location);
}

void ResetTopBar() {
    if (!ApplicationController::topBar) return;
    ApplicationController::topBar->SetDefaultState(TopBarState::Nothing);
    ApplicationController::topBar->SetStaticState(TopBarState::Nothing, false);
}

int Prepare(const SceneTransition& transition) {
    const int scene = transition.prepare();
    // Comes after `prepare`, because that may have put another location into the global state.
    if (transition.kind != Kind::Menu) NoteLevelScene(scene);
    return scene;
}

// The phase stays Leaving to the end here, so a Start made before then is dropped and not queued.
engine::Routine ResetInPlace(SceneTransition transition) {
    const Turn turn;
    const int scene = Prepare(transition);
    co_await LoadScreenLink::ShowCommand(transition.isNeedAdvice);
    StartGame::onSceneLoaded().Emit(scene);
    ResetTopBar();
    Messenger::Broadcast(GameEvents::ToNextLevelOnCurrentScene);
}

engine::Routine LoadScene(SceneTransition transition) {
    const Turn turn;
    co_await LoadScreenLink::ShowCommand(transition.isNeedAdvice);
    co_await engine::NextFrame();
    co_await transition.routine;
    // Follows the routine, so that the preparation sees whatever that has changed.
    const int scene = Prepare(transition);
    if (transition.waitsForConsent) co_await SceneTransition::WaitForConsent();

    // Set before the load and not after it, because the new scene's own start-up may already call
    // Start, which would drop the request under Leaving.
    phase = Phase::Arriving;
    co_await engine::Scenes::Load(scene);
    matchScene = transition.kind == Kind::Menu ? -1 : scene;
    if (transition.kind == Kind::Menu) {
        engine::Time::SetScale(1);
        co_await engine::NextFrame();
    } else {
        ResetTopBar();
    }
    StartGame::onSceneLoaded().Emit(scene);
    LoadScreenLink::HideCommand();
    // Runs as a routine of its own, so the turn ends without waiting for the fade-out, and the
    // callback can start a transition itself.
    if (transition.onUncovered) engine::Runner::Start(LoadScreenLink::WaitHiding(transition.onUncovered));
}

engine::Routine Run(SceneTransition transition) {
    while (SceneTransition::IsUnderWay()) co_await engine::NextFrame();
    // Applied only when the turn has come, so that a waiting request does not alter the setting
    // for the transition still running.
    if (transition.isCanShowConsent) GameADS::SetCanShowConsent(*transition.isCanShowConsent);
    const auto run = transition.kind == Kind::SameLevelScene ? ResetInPlace : LoadScene;
    co_await run(std::move(transition));
}

}  // namespace

void SceneTransition::Start(SceneTransition transition) {
    if (phase == Phase::Leaving) {
        engine::Log::Warning("A change of scene was dropped, because another is under way");
        return;
    }
    engine::Runner::Start(Run(std::move(transition)));
}

bool SceneTransition::IsUnderWay() {
    return phase != Phase::Idle;
}

bool SceneTransition::IsAtMatch() {
    return matchScene == engine::Scenes::currentIndex();
}

engine::Routine SceneTransition::WaitForConsent() {
    float waited = 0;
    while (GameADS::consentState() == GameADS::ConsentState::Process && waited < kMaxConsentSeconds) {
        co_await engine::NextFrame();
        // Counts real time, as a match may have left the time scale at 0. With 3 seconds of
        // waiting, 40 with the form open and 2 more, the wait ends after 45 seconds, of which 5
        // count.
        if (!platform::Consent::IsFormShown()) waited += engine::Time::realDelta();
    }
}

}  // namespace nebrix
