/*
 * Turns the vampire state on and off, setting isActive before each broadcast so that listeners
 * already see the new flag.
 */
#include "game/boosters/types/vampire_booster.h"

#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"

namespace nebrix {

void VampireBooster::Activate() {
    isActive = true;
    Messenger::Broadcast(GameEventsBoosters::START_VAMPIRE);
    AudioSystem::Play(AudioSystem::boosters().vampire);
    ReportUse();
}

void VampireBooster::Deactivate() {
    isActive = false;
    Messenger::Broadcast(GameEventsBoosters::STOP_VAMPIRE);
}

}  // namespace nebrix
