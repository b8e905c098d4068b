/*
 * Drops a thing at a steady speed while it spins about an axis chosen once, at the start. Later
 * moves of the target therefore do not change the spin. Both motions scale with the frame's time.
 */
#include "game/world/props/slerp_to_look_at.h"

#include "engine/base/time.h"

namespace nebrix {
namespace {

using engine::Vec3;

// At 45 degrees, quarters is 0.5 and the bias (0.5, 0, 0.5); at 135 it is (0.5, 0, -0.5). Above
// 359 nothing is added.
Vec3 HeadingBias(float heading) {
    const float quarters = heading / 90;
    if (heading <= 90) return {1 - quarters, 0, 1 - quarters};
    if (heading <= 180) return {2 - quarters, 0, 1 - quarters};
    if (heading <= 270) return {quarters - 1, 0, quarters - 3};
    if (heading <= 359) return {5 - quarters, 0, quarters - 3};
    return Vec3(0);
}

}  // namespace

ENGINE_COMPONENT(SlerpToLookAt);

Vec3 TumbleAxis(const engine::Node& thing, Vec3 towards) {
    return engine::Normalized(towards - thing.position()) + HeadingBias(thing.eulerAngles().y);
}

void SlerpToLookAt::Describe(engine::Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("fallSpeed", _fallSpeed);
    fields.Optional("spinSpeed", _spinSpeed);
}

void SlerpToLookAt::OnUpdate() {
    node().SetPosition(node().position() - engine::kUp * _fallSpeed * engine::Time::delta());
    node().Rotate(engine::AngleAxis(_spinSpeed * engine::Time::delta(), _direction));
}

}  // namespace nebrix
