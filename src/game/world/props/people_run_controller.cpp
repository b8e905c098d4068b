#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/match/reset/resettable.h"
#include "game/world/props/path_movement.h"

namespace nebrix {
namespace {

using engine::Animator;

/// A person who runs off along their path once the player's hole touches them, or the sphere on their first child.
class PeopleRunController final : public engine::Component, public engine::ContactListener, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("speed", _speed).Range(0);
        fields.Required("moveSpeed", _moveSpeed).Range(0);
    }

    float moveSpeed() const { return _moveSpeed; }

    void OnTriggerEnter(engine::Collider& other) override {
        if (_isTriggered || other.node().tag() != "Player") return;
        _isTriggered = true;
        _thisAnimator->Rebind();
        _thisAnimator->SetFloat("Speed_f", _speed);
        _thisAnimator->SetBool("Shoot_b", false);
        _thisAnimator->SetBool("IsIdle", false);
        _thisAnimator->SetInteger("Animation_int", 0);
        _thisAnimator->SetInteger("WeaponType_int", 0);
        StartRoutine(StopWhenTippedOver());
        if (_sphereCollider) _sphereCollider->SetEnabled(false);
    }

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 30; }

    void ResetActor() override {
        StopAllRoutines();
        // Which also brings back the parameters that it was created with.
        _thisAnimator->Rebind();
        _thisAnimator->SetEnabled(false);
    }

    void PostResetActor() override {
        _thisAnimator->SetEnabled(true);
        if (_sphereCollider) _sphereCollider->SetEnabled(true);
        _isTriggered = false;
    }

private:
    void OnCreate() override {
        _thisAnimator = node().Require<Animator>();
        if (node().childCount() > 0) _sphereCollider = node().child(0).Get<engine::SphereCollider>();
    }

    engine::Routine StopWhenTippedOver() {
        co_await engine::Until([this] {
            const float roll = node().eulerAngles().z;
            return roll > 80 && roll < 250;
        });
        _thisAnimator->SetEnabled(false);
        node().Require<PathMovement>().speed = 0;
    }

    /// The animator's running speed, and the speed along the path.
    float _speed = 0.51f;
    float _moveSpeed = 0;

    engine::Ref<Animator> _thisAnimator;
    engine::Ref<engine::SphereCollider> _sphereCollider;
    bool _isTriggered = false;
};

/// On a person's running state: sets them off along their path.
class RunStart final : public engine::StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override {
        auto& movement = animator.node().Require<PathMovement>();
        movement.rotationSpeed = kRotationSpeed;
        movement.speed = animator.node().Require<PeopleRunController>().moveSpeed();
        Destroy();
    }

private:
    static constexpr float kRotationSpeed = 4;
};

ENGINE_COMPONENT(PeopleRunController);
ENGINE_RECORD(RunStart);

}  // namespace
}  // namespace nebrix
