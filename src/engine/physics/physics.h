#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// The world of colliders and bodies; see docs/physics.md.
class Physics {
public:
    static constexpr float kGravity = 9.81f;

    /// Every collider on these layers that the ray enters, triggers too, nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers = {});

    // For the frame loop.
    /// Puts the nodes of dynamic bodies at their true poses, before any code of a step looks at them.
    static void BeginStep();
    static void Step();
    /// After a frame's steps: puts those nodes between their last two poses, for drawing.
    static void Interpolate();
};

}  // namespace engine
