/*
 * Spawns a timed series of clones and passes each to the PlayerClonesController. The controller
 * must know the booster before the first clone arrives, so Activate registers it and then starts
 * Spawn. Deactivate, Kill and Cancel all finish in Release, which can run more than once.
 */
#include "game/boosters/types/clone_booster.h"

#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

constexpr float kSpawnInterval = 0.2f;

// At player level 0 a clone copies the hole's own scale. Above that the size comes from the level
// table: a limit of 2, a growth factor of 1.5 and a size factor of 1 give 3 on each axis.
engine::Vec3 CloneSize(int level) {
    if (Match::playerLevel == 0) return Match::player->node().localScale();
    const GameController& location = *ApplicationController::gameController;
    return engine::Vec3(location.levelsLimits.at(level) * location.holeSizeUpKoef * BoostersController::SizeKoef());
}

}  // namespace

void CloneBooster::Activate() {
    isActive = true;
    Match::playerClonesController->SetBooster(*this);
    _spawn = engine::Runner::StartFor(*this, Spawn());
    AudioSystem::Play(AudioSystem::boosters().clone);
    ReportUse();
}

void CloneBooster::Deactivate() {
    if (Match::playerClonesController) Match::playerClonesController->OnBoosterEnd();
    Release();
}

void CloneBooster::Kill() {
    // First, so that no clone leaves an effect behind in a scene that is going.
    if (Match::playerClonesController) Match::playerClonesController->OnGameEnd();
    BoosterKind::Kill();
    Release();
}

void CloneBooster::Cancel() {
    BoosterKind::Cancel();
    Release();
}

engine::Routine CloneBooster::Spawn() const {
    // A clone never outranks the player: index 3 at player level 5 gives 3, at level 2 gives 2.
    const int level = std::min(_characteristics.clonesLevelIndex, Match::playerLevel);
    const engine::Vec3 size = CloneSize(level);
    for (int i = 0; i < _characteristics.clonesCount && Match::player; ++i) {
        Match::playerClonesController->AddBoosterClone(PlayerClone::CreateClone(size, level));
        co_await engine::Seconds(kSpawnInterval);
    }
}

void CloneBooster::Release() {
    isActive = false;
    _spawn.Stop();
    if (Match::playerClonesController) Match::playerClonesController->RemoveBooster();
}

}  // namespace nebrix
