#pragma once

#include "engine/physics/collider.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Keeps facing the player's hole once any hole has touched it.
class LookAtRotation final : public engine::Component, public engine::ContactListener, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("speed", _speed).Range(0); }

    void OnTriggerEnter(engine::Collider& other) override;

    int resetPriority() const override { return -10; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override { _facing.Stop(); }
    void PostResetActor() override;

    bool isTurning() const { return _facing.IsRunning(); }
    /// Whether it stands as it was placed.
    bool IsInStartPose() const;

private:
    void OnCreate() override;
    void OnEnable() override { node().SetLocalRotation(_startRotation); }

    engine::Routine FacePlayer();

    /// Degrees a second.
    float _speed = 20;

    engine::Ref<engine::SphereCollider> _sphereCollider;
    /// Relative to the parent, because the location turns under it from match to match.
    engine::Quat _startRotation = engine::kNoRotation;
    engine::RoutineHandle _facing;
};

}  // namespace nebrix
