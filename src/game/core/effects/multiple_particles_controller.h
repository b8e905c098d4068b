/*
 * Plays a list of particle systems together, as a bound operation or from code, with a variant
 * that also destroys the node after a set time.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace nebrix {

/// Sets off several particle systems together.
class MultipleParticlesController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void PlayParticles();
    void PlayParticlesAndDestroy();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    float _destroyTime = 0;
};

}  // namespace nebrix
