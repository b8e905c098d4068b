/*
 * Pulls food toward the player's hole in repeated passes, for the normal magnet and the super one.
 * Each booster owns the handle of its Pull routine, which ends when the handle is stopped or the
 * player is gone. The super kind also puts the normal button out of use and hands it back at its
 * end.
 */
#include "game/boosters/types/magneto_booster.h"

#include "game/boosters/types/autoplay_booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

engine::Routine Pull(float radius, float speed) {
    while (Match::player) {
        MagnetoEffect(radius, speed);
        co_await engine::Seconds(kMagnetInterval);
    }
}

engine::RoutineHandle StartPull(const Booster& owner, const MagnetoBoosterCharacteristics& magnet) {
    // Radius and speed are passed as plain floats, so the routine keeps no reference to the
    // characteristics.
    return engine::Runner::StartFor(owner, Pull(magnet.radiusMultiplier, magnet.speedMultiplier));
}

engine::Node& ShowMagnet() {
    AudioSystem::Play(AudioSystem::boosters().magneto);
    return ApplicationController::prefabs().magnetoEffect.Instantiate(Match::player->node());
}

}  // namespace

void PullFoodWithin(float reach, float radius, float speed) {
    const engine::Node& hole = Match::player->node();
    const engine::Vec3 center = hole.position();
    // With a reach of 3 and a hole scale of 2 the limit is 6, and squared distances are compared
    // with 36, which spares a square root.
    const float distance = reach * hole.worldScale().x;
    for (const FoodModel& model : Match::foodModels) {
        if (!model.isLive || !model.food) continue;
        // Stopping here instead of skipping relies on foodModels being ordered by rising level; in
        // another order, food that fits would be missed.
        if (model.level > Match::playerLevel) break;
        if (engine::SquaredDistance(center, model.position) < distance * distance) model.food->Magneto(radius, speed);
    }
}

void MagnetoEffect(float radius, float speed) {
    PullFoodWithin(radius, radius, speed);
}

void MagnetoBooster::Activate() {
    isActive = true;
    _pull = StartPull(*this, _characteristics);
    _effect = ShowMagnet();
    ReportUse();
}

void MagnetoBooster::Deactivate() {
    isActive = false;
    _pull.Stop();
    if (!SuperAutoPlayBooster::isActive) Messenger::Broadcast(GameEventsBoosters::STOP_MAGNETO);
    RemoveEffect();
}

bool MagnetoBooster::IsAvailable() const {
    return !SuperMagnetBooster::isActive;
}

void SuperMagnetBooster::Activate() {
    isActive = true;
    // First, because ending the normal magnet lets go of everything that is being pulled.
    toInactiveStateDependentBooster(dependentBooster());
    _pull = StartPull(*this, _characteristics);
    _effect = ShowMagnet();
    ReportUse();
}

void SuperMagnetBooster::Deactivate() {
    // Cleared before the callback below, so MagnetoBooster::IsAvailable is true again when the
    // normal button becomes ready.
    isActive = false;
    _pull.Stop();
    Messenger::Broadcast(GameEventsBoosters::STOP_MAGNETO);
    RemoveEffect();
    toReadyStateDependentBooster(dependentBooster());
}

void SuperMagnetBooster::DisableNormalBooster(const BoosterList& boosters) {
    if (MagnetoBooster::isActive) DeactivateDependent(boosters);
}

}  // namespace nebrix
