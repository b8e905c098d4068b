#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/match/food/obj_score.h"

namespace nebrix {
namespace {

using engine::Node;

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
        StopFire();
        _fireProcess = StartRoutine(KeepFiring());
    }

    void StopFire() { _fireProcess.Stop(); }

private:
    static constexpr float kLowestRate = 0.01f;
    static constexpr float kHighestRate = 0.2f;

    void OnStart() override {
        engine::Ref<ObjScore> objScore = node().GetInParents<ObjScore>();
        objScore->onEatAction.Connect(this, &ShootingVehicles::StopFire);
        objScore->onRestoreAciton.Connect(this, &ShootingVehicles::StartFire);
        _fireRate = engine::Dice().Range(kLowestRate, kHighestRate);
        StartFire();
    }

    engine::Routine KeepFiring() {
        while (true) {
            Fire();
            co_await engine::Seconds(1 / _fireRate);
        }
    }

    void Fire() {
        Node& scene = engine::World::scene();
        _projectile.Instantiate(scene, _firePoint->position(), _firePoint->rotation())
            .AddImpulse(_firePoint->forward() * _fireForce);
        auto& flash = _shotParticleSystem.Instantiate(scene, _firePoint->position(), _firePoint->rotation());
        flash.Play();
        flash.node().DestroyAfter(flash.duration());
        node().Require<engine::AudioSource>().PlayOneShot(_gunshotSound);
    }

    engine::Template<engine::RigidBody> _projectile;
    engine::Ref<Node> _firePoint;
    engine::Template<engine::ParticleSystem> _shotParticleSystem;
    engine::AudioClip _gunshotSound;
    float _fireForce = 5;

    /// Shots a second.
    float _fireRate = 0;
    engine::RoutineHandle _fireProcess;
};

/// A shell that explodes at the first thing it hits.
class ProjectileTank final : public engine::Component, public engine::ContactListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("explosionParticleSystem", _explosionParticleSystem);
        fields.Optional("timeToLive", _timeToLive).Range(0);
        fields.Optional("destructionDelay", _destructionDelay).Range(0);
    }

    void OnCollisionEnter(engine::Collider*) override {
        if (!std::exchange(_isActive, false)) return;
        _explosionParticleSystem.Instantiate(engine::World::scene(), node().position(), node().rotation())
            .DestroyAfter(_destructionDelay);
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

ENGINE_COMPONENT(ShootingVehicles);
ENGINE_COMPONENT(ProjectileTank);

}  // namespace
}  // namespace nebrix
