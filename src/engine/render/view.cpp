/*
 * Derives the clip matrix, the six bounding planes and a pixel scale once, in the constructor. The
 * box test reads the planes; the conversions to pixels use the scale and the pose instead of the
 * matrix.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

View::View(const Lens& lens, Vec3 position, Quat rotation, Size size)
    : _position(position), _rotation(rotation), _size(glm::max(size, 1)), _orthographic(lens.orthographic) {
    const float aspect = static_cast<float>(_size.x) / static_cast<float>(_size.y);
    const float half = lens.orthographicSize;
    const Mat4 projection = _orthographic
                                ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, lens.near, lens.far)
                                : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.near, lens.far);
    // With 1000 pixels of height, an orthographic size of 5 gives 0.2 * 1000 / 2 = 100.
    _focalLength = projection[1][1] * static_cast<float>(_size.y) / 2;
    _matrix = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
    const Mat4 rows = glm::transpose(_matrix);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside the picture -w <= x <= w, so w + x and w - x are both non-negative; likewise for
        // y and z.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        // If even the corner farthest along the normal is outside the plane, the whole box is.
        const Vec3 farthest = glm::max(normal * bounds.min, normal * bounds.max);
        if (farthest.x + farthest.y + farthest.z + plane.w < 0) return false;
    }
    return true;
}

float View::PixelsPerUnit(Vec3 point) const {
    // The floor keeps a point beside or behind the camera from dividing by zero or turning the
    // sign.
    return _orthographic ? _focalLength : _focalLength / std::max(glm::dot(point - _position, forward()), 1e-3f);
}

Vec3 View::ToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(_rotation) * (point - _position);
    return {Vec2(_size) / 2.f + Vec2(local) * PixelsPerUnit(point), local.z};
}

}  // namespace engine
