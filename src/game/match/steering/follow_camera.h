#pragma once

#include "engine/base/math.h"
#include "engine/data/fields.h"

namespace nebrix {

/// Keeps a camera behind and above a point on the ground, looking north at it.
class FollowCamera {
public:
    void Describe(engine::Fields& fields);

    void SetOffset(float distance, float height) { _wantedOffset = {0, height, -distance}; }
    /// Jumps back to the view from before the match.
    void Reset();
    /// Leaves out the lag, once.
    void JumpTo(engine::Vec3 target) { _focus = target; }
    /// Call late in every frame.
    void Follow(engine::Node& camera, engine::Vec3 target);

private:
    float _startDistance = 100;
    float _startHeight = 145;
    /// The seconds in which it catches up with the target, and with a new offset.
    float _lag = 0.1f;
    float _glide = 0.4f;

    engine::Vec3 _focus{0};
    engine::Vec3 _focusVelocity{0};
    engine::Vec3 _offset{0};
    engine::Vec3 _offsetVelocity{0};
    engine::Vec3 _wantedOffset{0};
};

}  // namespace nebrix
