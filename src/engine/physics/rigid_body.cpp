/*
 * Gives a body a MovingBody in Dynamics while it is enabled and not kinematic. Velocity lives
 * there, so other bodies read zero and setting it does nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);
ENGINE_COMPONENT(ConstantForce);

void RigidBody::Describe(Fields& fields) {
    fields.Optional("isKinematic", _isKinematic);
    fields.Optional("mass", _mass).Range(0.001f);
    fields.Optional("friction", _friction).Range(0);
    fields.Optional("useGravity", _useGravity);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == _isKinematic) return;
    // The flag must change between these calls: OnDisable does nothing for a kinematic body, and
    // OnEnable adds only a dynamic one.
    if (IsLive()) OnDisable();
    _isKinematic = kinematic;
    if (IsLive()) OnEnable();
}

Vec3 RigidBody::velocity() const {
    const MovingBody* moving = Dynamics::Get().Find(*this);
    return moving ? moving->velocity() : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (MovingBody* moving = Dynamics::Get().Find(*this)) moving->SetVelocity(velocity);
}

void RigidBody::OnEnable() {
    if (!_isKinematic) Dynamics::Get().Add(*this);
}

void RigidBody::OnDisable() {
    if (_isKinematic) return;
    // Settle comes first, as Remove destroys the MovingBody.
    Dynamics::Get().Find(*this)->Settle();
    Dynamics::Get().Remove(*this);
}

}  // namespace engine
