/*
 * Starts all listed particle systems in one call and can schedule the node's removal along with
 * it.
 */
#include "game/core/effects/multiple_particles_controller.h"

#include "engine/effects/particle_system.h"

namespace nebrix {

ENGINE_COMPONENT(MultipleParticlesController);

void MultipleParticlesController::Describe(engine::Fields& fields) {
    fields.Required("particles", _particles);
    fields.Optional("destroyTime", _destroyTime).Range(0);
    fields.Operation("PlayParticles", this, &MultipleParticlesController::PlayParticles);
}

void MultipleParticlesController::PlayParticles() {
    for (const engine::Ref<engine::ParticleSystem>& particles : _particles) particles->Play();
}

void MultipleParticlesController::PlayParticlesAndDestroy() {
    PlayParticles();
    // The delay counts from the start of the effects and does not depend on whether they have
    // finished; it is 0 unless set.
    node().DestroyAfter(_destroyTime);
}

}  // namespace nebrix
