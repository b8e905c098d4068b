#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A turned box or a sphere, in the world.
struct Volume {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = kNoRotation;
    /// A sphere's radius, in all three.
    Vec3 halfSize{0};

    /// Half the size of the upright box around it.
    Vec3 Reach() const;
    float Bottom() const { return center.y - Reach().y; }
    /// The width of the least circle around it, seen from above while it stands upright.
    float Footprint() const;
    Volume Grown(float margin) const;

    bool Overlaps(const Volume& other) const;
    /// How far along a unit direction a ray enters; nothing when it misses or starts inside.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction) const;
};

/// How far along a ray it enters an upright box around the origin; negative when it starts inside.
std::optional<float> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize);

}  // namespace engine
