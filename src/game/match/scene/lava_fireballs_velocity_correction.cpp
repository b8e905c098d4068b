/*
 * Slows the rise of a particle system as the player levels up. OnStart records the original rise
 * before it subscribes to PlayerLevelUp; that event recomputes the rise from the hole's size, and
 * a reset puts the recorded one back.
 */
#include "game/match/scene/lava_fireballs_velocity_correction.h"

#include "engine/effects/particle_system.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"

namespace nebrix {

ENGINE_COMPONENT(LavaFireballsVelocityCorrection);

engine::Spread LavaFireballsVelocityCorrection::rise() const {
    return node().Require<engine::ParticleSystem>().settings().rise;
}

void LavaFireballsVelocityCorrection::OnStart() {
    _startRise = rise();
    Messenger::AddListener(GameEvents::PlayerLevelUp, this, &LavaFireballsVelocityCorrection::CorrectVelocity);
}

void LavaFireballsVelocityCorrection::ResetActor() {
    node().Require<engine::ParticleSystem>().settings().rise = _startRise;
}

void LavaFireballsVelocityCorrection::CorrectVelocity() {
    const GameController& location = *ApplicationController::gameController;
    const float size = location.levelsLimits.at(LocalInformation::playerLevel) * location.holeSizeUpKoef *
                       BoostersController::SizeKoef();
    // Falls in a straight line as the hole grows: size 4 gives 35 / 35 = 1, and size 35 gives 4 /
    // 35, about 0.11.
    const float speed = (maxSize + minSize - size) / maxSize;
    node().Require<engine::ParticleSystem>().settings().rise = {speed, 3 * speed};
}

}  // namespace nebrix
