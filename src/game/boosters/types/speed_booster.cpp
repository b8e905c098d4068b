/*
 * Announces the start and end of a speed boost through signals that carry the characteristics at
 * the start, and shows the effect on the player's hole.
 */
#include "game/boosters/types/speed_booster.h"

#include "game/boosters/boosters_base.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

engine::Node& ShowSpeed() {
    AudioSystem::Play(AudioSystem::boosters().speed);
    return BoostersBase::LoadFromResources().speedEffect.Instantiate(LocalInformation::player->node());
}

}  // namespace

void SpeedBooster::Activate() {
    isActive = true;
    activated.Emit(_characteristics);
    _effect = ShowSpeed();
    ReportUse();
}

void SpeedBooster::Deactivate() {
    isActive = false;
    RemoveEffect();
    // Stays silent while the super kind runs, so ending the normal one does not report an end in
    // the middle of the stronger boost.
    if (!SuperSpeedUpBooster::isActive) deactivated.Emit();
}

bool SpeedBooster::IsAvailable() const {
    return !SuperSpeedUpBooster::isActive;
}

void SuperSpeedUpBooster::Activate() {
    isActive = true;
    _effect = ShowSpeed();
    Messenger::Broadcast(GameEventsBoosters::STOP_SPEED_UP);
    ReportUse();
    toInactiveStateDependentBooster(dependentBooster());
    // Comes last, after the normal kind has been stopped and its button put out of use.
    activated.Emit(_characteristics);
}

void SuperSpeedUpBooster::Deactivate() {
    isActive = false;
    RemoveEffect();
    toReadyStateDependentBooster(dependentBooster());
    deactivated.Emit();
}

void SuperSpeedUpBooster::DisableNormalBooster(const BoosterList& boosters) {
    if (SpeedBooster::isActive) DeactivateDependent(boosters);
}

}  // namespace nebrix
