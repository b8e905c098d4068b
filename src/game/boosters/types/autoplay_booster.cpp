/*
 * Lets the hole steer itself, as a normal booster and as a super one, each with its own static
 * flag. Both show the same effect on the player and keep its node in _effect for RemoveEffect; the
 * super kind also takes the normal button out of use and gives it back.
 */
#include "game/boosters/types/autoplay_booster.h"

#include "game/boosters/boosters_base.h"
#include "game/core/audio/audio_system.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

engine::Node& ShowAutopilot() {
    AudioSystem::Play(AudioSystem::boosters().autoplay);
    return BoostersBase::LoadFromResources().autoplayEffect.Instantiate(LocalInformation::player->node());
}

}  // namespace

AutoplayBooster::AutoplayBooster(const AutoplayBoosterCharacteristics& characteristics) : BoosterKind(characteristics) {
    isActive = false;
}

// A spirit gets no flag, effect or report, so a later Deactivate finds no effect to remove.
void AutoplayBooster::Activate() {
    if (LocalInformation::player->isSpirit()) return;
    isActive = true;
    _effect = ShowAutopilot();
    ReportUse();
}

void AutoplayBooster::Deactivate() {
    isActive = false;
    RemoveEffect();
}

bool AutoplayBooster::CanActivate() const {
    return !SuperAutoPlayBooster::isActive;
}

void SuperAutoPlayBooster::Activate() {
    isActive = true;
    ApplicationController::isAutoPlayGame = false;
    // Counted under Autoplay, the key that IsSuperBoosterAvailable reads.
    ++ApplicationController::usedSuperBooster[dependentBooster()];
    _effect = ShowAutopilot();
    ReportUse();
    toInactiveStateDependentBooster(dependentBooster());
}

void SuperAutoPlayBooster::Deactivate() {
    isActive = false;
    RemoveEffect();
    toReadyStateDependentBooster(dependentBooster());
}

}  // namespace nebrix
