#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

/// A route, as it lies in the unturned location. Whoever drives it there and back reverses it, and so needs its own.
class Polyline final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int count() const { return static_cast<int>(nodes.size()); }
    void Reverse();
    void ResetToStart() { nodes = _startNodes; }
    /// Moves the route's own node to the origin, and leaves the route and the children where they are.
    void CorrectPositionPolyline();

    std::vector<engine::Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};

private:
    void AfterLoad() override;
    void OnCreate() override { _startNodes = nodes; }

    std::vector<engine::Vec3> _startNodes;
};

/// Turns `mover` towards `target` by this share of the way, and moves it forward by `distance`.
void SteerTowards(engine::Node& mover, engine::Vec3 target, float turn, float distance);

/// Whether a mover is near enough to a node of its route to head for the next.
inline bool HasReached(const engine::Node& mover, engine::Vec3 target) {
    return engine::SquaredDistance(mover.position(), target) < 1;
}

}  // namespace nebrix
