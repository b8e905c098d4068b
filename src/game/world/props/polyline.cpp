/*
 * Lets a route's points be turned into the route node's outer space, reversed for the way back,
 * and followed by movers. The points are checked once, after loading; later changes to them are
 * not checked here.
 */
#include "game/world/props/polyline.h"

#include <algorithm>

namespace nebrix {

using engine::Vec3;

ENGINE_COMPONENT(Polyline);

void Polyline::Describe(engine::Fields& fields) {
    fields.Optional("nodes", nodes);
    fields.Operation("CorrectPositionPolyline", this, &Polyline::CorrectPositionPolyline);
}

void Polyline::Reverse() {
    std::ranges::reverse(nodes);
}

void Polyline::CorrectPositionPolyline() {
    const Vec3 offset = node().position();
    // With the node at (5, 0, 2), the point (-3, 0, 0) becomes (2, 0, 2), which is right only once
    // the node itself stands at zero.
    for (Vec3& point : nodes) point += offset;
    for (engine::Node* child : node().children()) child->SetPosition(child->position() + offset * Vec3(1, 0, 1));
    node().SetPosition(Vec3(0));
}

void Polyline::AfterLoad() {
    if (count() < 2) throw std::invalid_argument("a route needs two nodes");
}

void SteerTowards(engine::Node& mover, Vec3 target, float turn, float distance) {
    const Vec3 position = mover.position();
    const engine::Quat rotation = engine::Slerp(mover.rotation(), engine::LookRotation(target - position), turn);
    mover.SetRotation(rotation);
    // The step follows the rotation just computed, so a small turn bends the path instead of
    // cutting straight to the target.
    mover.SetPosition(position + rotation * engine::kForward * distance);
}

}  // namespace nebrix
