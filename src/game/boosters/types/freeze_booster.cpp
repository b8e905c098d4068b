/*
 * Sets or clears the freeze flag before broadcasting the change, so a listener that reads the flag
 * already finds the new state.
 */
#include "game/boosters/types/freeze_booster.h"

#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"

namespace nebrix {

void FreezeBooster::Activate() {
    isActive = true;
    Messenger::Broadcast(GameEventsBoosters::START_FREEZE);
    AudioSystem::Play(AudioSystem::boosters().freeze);
    ReportUse();
}

void FreezeBooster::Deactivate() {
    isActive = false;
    Messenger::Broadcast(GameEventsBoosters::STOP_FREEZE);
}

}  // namespace nebrix
