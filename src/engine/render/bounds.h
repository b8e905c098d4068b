#pragma once

#include "engine/base/math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return empty() ? Vec3(0) : (min + max) / 2.f; }
    Vec3 size() const { return empty() ? Vec3(0) : max - min; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one once it is moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (empty()) return {};
        const Vec3 middle(matrix * Vec4(center(), 1));
        Vec3 reach(0);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * ((max[axis] - min[axis]) / 2);
        return {middle - reach, middle + reach};
    }
};

}  // namespace engine
