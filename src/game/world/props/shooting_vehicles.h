/*
 * Declares a gun whose firing is one routine held by a handle. Starting and stopping both go
 * through that handle, so outside callers and the signals connected in OnStart act on the same
 * routine.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace nebrix {

/// Fires a shell now and then, except while its object is swallowed.
class ShootingVehicles final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("projectile", _projectile);
        fields.Required("firePoint", _firePoint);
        fields.Required("shotParticleSystem", _shotParticleSystem);
        fields.Required("gunshotSound", _gunshotSound);
        fields.Optional("fireForce", _fireForce).Range(0);
    }

    void StartFire() {
        // Stopping first keeps a repeated call from leaving two routines running, of which the
        // handle would know only the later.
        StopFire();
        _fireProcess = StartRoutine(KeepFiring());
    }

    // Also runs before there is a routine to stop, since the first StartFire comes through here.
    void StopFire() { _fireProcess.Stop(); }
    bool isFiring() const { return _fireProcess.IsRunning(); }

private:
    static constexpr float kLowestRate = 0.01f;
    static constexpr float kHighestRate = 0.2f;

    void OnStart() override;

    engine::Routine KeepFiring();

    void Fire();

    engine::Template<engine::RigidBody> _projectile;
    engine::Ref<engine::Node> _firePoint;
    engine::Template<engine::ParticleSystem> _shotParticleSystem;
    engine::AudioClip _gunshotSound;
    float _fireForce = 5;

    /// Shots a second.
    float _fireRate = 0;
    engine::RoutineHandle _fireProcess;
};

}  // namespace nebrix
