/*
 * Makes the player's hole immortal while the booster runs, through a flag on the hole itself, and
 * announces the start and the end. Activate needs a living player.
 */
#include "game/boosters/types/immortal_booster.h"

#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"

namespace nebrix {

void ImmortalBooster::Activate() {
    isActive = true;
    LocalInformation::player->isImmortal = true;
    Messenger::Broadcast(GameEventsBoosters::START_IMMORTAL);
    Messenger::Broadcast(GameEvents::StartImmortalBooster);
    _effect = ApplicationController::prefabs().immortalEffect.Instantiate(LocalInformation::player->node());
    AudioSystem::Play(AudioSystem::boosters().immortal);
    ReportUse();
}

void ImmortalBooster::Deactivate() {
    isActive = false;
    // The hole may be gone by now, but the event and the cleanup still have to follow.
    if (LocalInformation::player) LocalInformation::player->isImmortal = false;
    Messenger::Broadcast(GameEvents::StopImmortalBooster);
    RemoveEffect();
}

}  // namespace nebrix
