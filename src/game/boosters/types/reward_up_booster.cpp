/*
 * Raises the flag for richer coin drops and plays a one-time effect and a sound. No node is kept
 * in _effect, so Deactivate has only the flag to clear.
 */
#include "game/boosters/types/reward_up_booster.h"

#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"

namespace nebrix {

void RewardUpBooster::Activate() {
    isActive = true;
    // The fountain plays once and goes by itself.
    ApplicationController::prefabs().rewardUpEffect.Instantiate(LocalInformation::player->node());
    AudioSystem::Play(AudioSystem::boosters().reward);
    ReportUse();
}

void RewardUpBooster::Deactivate() {
    isActive = false;
}

}  // namespace nebrix
