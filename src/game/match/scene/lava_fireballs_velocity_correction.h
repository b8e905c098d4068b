#pragma once

#include "engine/effects/particle_settings.h"
#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// The larger the player's hole, the slower the particles on this node rise. A match played again on the scene
/// starts them at the rise they had at the first start.
class LavaFireballsVelocityCorrection final : public engine::Component, public IResettableActor {
public:
    engine::Spread rise() const;

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    void ResetActor() override;
    void PostResetActor() override {}

private:
    static constexpr float maxSize = 35;
    static constexpr float minSize = 4;

    void OnStart() override;
    void CorrectVelocity();

    engine::Spread _startRise;
};

}  // namespace nebrix
