#pragma once

#include <deque>
#include <optional>

#include "engine/physics/solid.h"

namespace engine {

/// The opening in the ground during one step.
struct Opening {
    Vec3 center{0};
    float diameter = 0;
    Vec3 velocity{0};
    /// It was elsewhere, or another one, a step ago: whatever was falling through it has lost it.
    bool isNew = true;

    float radius() const { return diameter / 2; }
    /// From a point to the opening's axis, level.
    Vec3 OffsetFrom(Vec3 point) const { return {center.x - point.x, 0, center.z - point.z}; }
};

/// Two grounds in one place: an unbroken floor, and a rim of blocks around the opening. A body meets one of them.
class Ground {
public:
    explicit Ground(btDiscreteDynamicsWorld& world);

    /// Takes note of where the current GroundOpening is. Call at every step.
    void FollowOpening();
    /// Brings the rim there. Only steps in which a body meets it need this.
    void PlaceRim();
    const std::optional<Opening>& opening() const { return _opening; }

private:
    Solid _floor;
    std::deque<Solid> _rim;
    std::optional<Opening> _opening;
    Handle _followed;
};

}  // namespace engine
