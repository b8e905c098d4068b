#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets physics move a node, in the shape of the first collider on it. A kinematic body is moved by code alone and
/// costs nothing. Code may move a dynamic one too; it goes on from there.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    bool isKinematic() const { return _isKinematic; }
    /// Becoming kinematic stops the body where it is, except that one with a solid collider is never left in the
    /// ground: it is stood back on it.
    void SetKinematic(bool kinematic);

    float mass() const { return _mass; }
    float friction() const { return _friction; }
    bool useGravity() const { return _useGravity; }

    /// A kinematic body has no velocity, and ignores both.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity() + impulse / _mass); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;
    float _friction = 0.5f;
    bool _isKinematic = false;
    bool _useGravity = true;
};

/// Pushes the dynamic body on its node, in world space, while enabled.
class ConstantForce final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("force", _force); }

    Vec3 force() const { return _force; }
    void SetForce(Vec3 force) { _force = force; }

private:
    Vec3 _force{0};
};

}  // namespace engine
