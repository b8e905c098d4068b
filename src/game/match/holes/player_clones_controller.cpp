/*
 * Holds the clones in two lists, those of the booster and the rest, and empties them when clones
 * or the player are eaten, the booster ends, or the match ends or is retried. When the last
 * booster clone is eaten, the booster is cancelled with it. Clones also level up through here,
 * which updates the shared level table, the size and the label.
 */
#include "game/match/holes/player_clones_controller.h"

#include <utility>

#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/clone_booster.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/name.h"
#include "game/match/holes/player_clone.h"

namespace nebrix {
namespace {

void Kill(engine::Ref<PlayerClone> clone) {
    // A clone may be gone while a list still refers to it, and one already doomed must not get a
    // second death effect.
    if (!clone || clone->node().IsDoomed()) return;
    Enemy::CreateDeathEffect(clone->node().position(), clone->node().localScale());
    clone->node().Destroy();
}

}  // namespace

PlayerClonesController::PlayerClonesController() {
    GameManager::gameEnd.Connect(this, &PlayerClonesController::OnGameEnd);
    GameManager::gameRetry.Connect(this, &PlayerClonesController::OnGameEnd);
}

void PlayerClonesController::AddClone(PlayerClone& clone) {
    _activeOtherClones.emplace_back(clone);
}

void PlayerClonesController::AddBoosterClone(PlayerClone& clone) {
    _activeBoosterClones.emplace_back(clone);
}

void PlayerClonesController::RemoveClone(PlayerClone& clone) {
    std::erase(_activeOtherClones, engine::Ref(clone));
}

void PlayerClonesController::RemoveBoosterClone(PlayerClone& clone) {
    std::erase(_activeBoosterClones, engine::Ref(clone));
}

void PlayerClonesController::SetBooster(CloneBooster& booster) {
    _activeBooster = booster;
}

void PlayerClonesController::OnCloneLevelUp(PlayerClone& clone, int level) {
    const GameController& location = *ApplicationController::gameController;
    LocalInformation::enemiesLevels[clone] = level;
    // The size comes from the table, not from the present width: a limit of 2 with factors 1.5 and
    // 1.2 gives 3.6.
    clone.GrowTo(location.levelsLimits.at(level) * location.holeSizeUpKoef * BoostersController::SizeKoef());
    // The label reads the level table, so the entry must be written before this.
    clone.nickName().UpdateName();
}

void PlayerClonesController::OnCloneEaten(PlayerClone& clone) {
    Kill(clone);
    // Compared before the removal, and true only if this clone is the one booster clone left; a
    // clone from the other list cannot cancel the booster.
    if (_activeBoosterClones == std::vector{engine::Ref(clone)}) CancelBooster();
    RemoveBoosterClone(clone);
    RemoveClone(clone);
}

void PlayerClonesController::OnPlayerEaten() {
    // The other clones outlive the player, so they are not touched here.
    if (_activeBoosterClones.empty()) return;
    OnBoosterEnd();
    CancelBooster();
}

void PlayerClonesController::OnBoosterEnd() {
    // The member is empty before the first kill, so a call back into this class cannot disturb the
    // loop.
    for (const auto& clone : std::exchange(_activeBoosterClones, {})) Kill(clone);
}

void PlayerClonesController::OnGameEnd() {
    for (auto* clones : {&_activeBoosterClones, &_activeOtherClones}) {
        for (const auto& clone : std::exchange(*clones, {})) {
            if (clone) clone->node().Destroy();
        }
    }
}

void PlayerClonesController::CancelBooster() {
    if (_activeBooster && CloneBooster::isActive) _activeBooster->Cancel();
    _activeBoosterClones.clear();
}

}  // namespace nebrix
