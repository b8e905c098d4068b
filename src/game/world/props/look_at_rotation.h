#pragma once

#include "engine/physics/collider.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Keeps facing the player's hole once any hole has touched it. The player's hole touches it through physics; bots,
/// whose contact spheres are off, are felt for a few times a second.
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
    void OnEnable() override;

    void Turn();
    bool IsTouchedByBot() const;
    engine::Routine FacePlayer();
    engine::Routine FeelBots();

    /// Degrees a second.
    float _speed = 20;

    engine::Ref<engine::SphereCollider> _sphereCollider;
    /// Relative to the parent, because the location turns under it from match to match.
    engine::Quat _startRotation = engine::kNoRotation;
    engine::RoutineHandle _facing;
    engine::RoutineHandle _feeling;
};

}  // namespace nebrix
