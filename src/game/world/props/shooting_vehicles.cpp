/*
 * Runs a vehicle's gun and, separately, the life of a shell. On start the vehicle ties its firing
 * to the eat and restore signals of the ObjScore found among its parents, then repeats shots at a
 * rate drawn once. Shells and flashes are placed in the world scene, not under the vehicle. A
 * shell ends by its own timer, or by a second one that its first collision starts.
 */
#include "game/world/props/shooting_vehicles.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/match/food/obj_score.h"

namespace nebrix {

using engine::Node;

ENGINE_COMPONENT(ShootingVehicles);

void ShootingVehicles::OnStart() {
    engine::Ref<ObjScore> objScore = node().GetInParents<ObjScore>();
    objScore->onEatAction.Connect(this, &ShootingVehicles::StopFire);
    objScore->onRestoreAciton.Connect(this, &ShootingVehicles::StartFire);
    // The rate must be drawn before firing starts, because the routine divides by it and it begins
    // as 0. Rates of 0.01 to 0.2 give pauses of 100 down to 5 seconds.
    _fireRate = engine::Dice().Range(kLowestRate, kHighestRate);
    StartFire();
}

engine::Routine ShootingVehicles::KeepFiring() {
    // Has no end of its own and runs until its handle is stopped. The shot comes before the wait,
    // so a restart does not begin with a pause.
    while (true) {
        Fire();
        co_await engine::Seconds(1 / _fireRate);
    }
}

void ShootingVehicles::Fire() {
    Node& scene = engine::World::scene();
    _projectile.Instantiate(scene, _firePoint->position(), _firePoint->rotation())
        .AddImpulse(_firePoint->forward() * _fireForce);
    auto& flash = _shotParticleSystem.Instantiate(scene, _firePoint->position(), _firePoint->rotation());
    flash.Play();
    flash.node().DestroyAfter(flash.duration());
    node().Require<engine::AudioSource>().PlayOneShot(_gunshotSound);
}

namespace {

/// A shell that explodes at the first thing it hits.
class ProjectileTank final : public engine::Component, public engine::ContactListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("explosionParticleSystem", _explosionParticleSystem);
        fields.Optional("timeToLive", _timeToLive).Range(0);
        fields.Optional("destructionDelay", _destructionDelay).Range(0);
    }

    void OnCollisionEnter(engine::Collider*) override {
        // Only the first contact counts; the shell stays for a while after it and may touch other
        // things.
        if (!std::exchange(_isActive, false)) return;
        _explosionParticleSystem.Instantiate(engine::World::scene(), node().position(), node().rotation())
            .DestroyAfter(_destructionDelay);
        // The first timer would otherwise cut the delay short: after a hit at 8 seconds it would
        // fire at 10, while the delay of 5 runs to 13.
        _lifeProcess.Stop();
        StartRoutine(DelayBeforeDestroy(_destructionDelay));
    }

private:
    void OnStart() override { _lifeProcess = StartRoutine(DelayBeforeDestroy(_timeToLive)); }

    engine::Routine DelayBeforeDestroy(float delay) {
        co_await engine::Seconds(delay);
        node().Destroy();
    }

    engine::Template<> _explosionParticleSystem;
    float _timeToLive = 10;
    float _destructionDelay = 5;

    engine::RoutineHandle _lifeProcess;
    bool _isActive = true;
};

ENGINE_COMPONENT(ProjectileTank);

}  // namespace
}  // namespace nebrix
