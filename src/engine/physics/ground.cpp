#include "engine/physics/ground.h"

#include "engine/base/time.h"
#include "engine/physics/ground_opening.h"

namespace engine {
namespace {

constexpr int kRimBlocks = 16;
constexpr Vec3 kFloorHalfSize{2000, 50, 2000};
/// The opening moves once a frame, so a step sees none, one or two of its moves; its velocity is smoothed.
constexpr float kVelocityBlend = 0.5f;

/// Tangent to the opening, and so wide and deep that no body finds a way around or under it.
Volume RimBlock(const Opening& opening, int index) {
    const Vec3 halfSize = Vec3(0.8f, 1, 1.5f) * opening.diameter + Vec3(0, 2, 0);
    const Quat turn = AngleAxis(360.f * static_cast<float>(index) / kRimBlocks, kUp);
    const Vec3 offset(0, -halfSize.y, opening.radius() + halfSize.z);
    return {Volume::Kind::Box, opening.center + turn * offset, turn, halfSize};
}

}  // namespace

Ground::Ground(btDiscreteDynamicsWorld& world)
    : _floor(world, {.center = -kUp * kFloorHalfSize.y, .halfSize = kFloorHalfSize}, {kFloorSolid}) {
    for (int i = 0; i < kRimBlocks; ++i)
        _rim.emplace_back(world, RimBlock({.diameter = 1}, i), Solid::Setup{kRimSolid});
}

void Ground::FollowOpening() {
    const GroundOpening* source = GroundOpening::current();
    if (!source) return _opening.reset();

    Opening next{source->node().position() * Vec3(1, 0, 1), source->WorldDiameter()};
    if (_opening && _followed == source->handle() && glm::distance(next.center, _opening->center) < next.diameter) {
        next.isNew = false;
        next.velocity = Lerp(_opening->velocity, (next.center - _opening->center) / Time::kPhysicsStep, kVelocityBlend);
    }
    _opening = next;
    _followed = source->handle();
}

void Ground::PlaceRim() {
    for (int i = 0; i < kRimBlocks; ++i) _rim[static_cast<size_t>(i)].Place(RimBlock(*_opening, i));
}

}  // namespace engine
