#pragma once

#include <array>
#include <optional>

#include "engine/render/bounds.h"

namespace engine {

/// How a camera maps what it sees onto its picture.
struct Lens {
    bool orthographic = false;
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    /// Half the picture's height, in world units.
    float orthographicSize = 5;
    float near = 1;
    float far = 1000;
};

/// One look at the world: a lens in a place, and the size of the picture in pixels.
class View {
public:
    View(const Lens& lens, Vec3 position, Quat rotation, Size size);

    Vec3 position() const { return _position; }
    Quat rotation() const { return _rotation; }
    Vec3 forward() const { return _rotation * kForward; }
    Size size() const { return _size; }
    bool orthographic() const { return _orthographic; }
    /// From the world to clip space.
    const Mat4& matrix() const { return _matrix; }

    /// May say yes for a box that lies just outside.
    bool Sees(const Bounds& bounds) const;
    /// How many pixels one world unit covers at that point.
    float PixelsPerUnit(Vec3 point) const;
    /// Pixels from the bottom left, and in z the distance ahead of the camera (negative behind it).
    Vec3 ToScreen(Vec3 point) const;

private:
    Vec3 _position;
    Quat _rotation;
    Size _size;
    bool _orthographic;
    /// Pixels to a unit, one unit ahead.
    float _focalLength;
    Mat4 _matrix;
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
