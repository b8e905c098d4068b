/*
 * Makes, tests and cuts flat outlines. Side is the measure underneath: the inside of a clockwise
 * outline lies to the right of its edges, so a sign is enough for Contains, Clip and the ear test.
 * Triangulate turns its input clockwise first, because the ear test relies on it.
 */
#include "engine/render/models/polygon.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Positive when `point` lies to the right of the way from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    // From (0, 0) to (0, 1), the point (1, 0) gives 1. The size is twice the area of the triangle
    // between the three points, which Clockwise adds up.
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
}

// Angles run clockwise from the second axis: 0 gives (0, 1) and a quarter turn gives (1, 0).
Vec2 Heading(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

Polygon CornerAt(const Polygon& outline, size_t i) {
    // Adding the size first keeps the unsigned index from wrapping below zero at i = 0.
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

bool IsEar(const Polygon& corner, const Polygon& outline) {
    // Points are compared by value, so a repeat of one of the three corners does not block the
    // ear.
    return Side(corner[0], corner[1], corner[2]) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               return std::ranges::find(corner, point) == corner.end() && Contains(corner, point);
           });
}

}  // namespace

Polygon ToPoints(std::span<const float> numbers) {
    if (numbers.size() % 2 != 0) throw std::invalid_argument("points take two numbers each");
    Polygon points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

Polygon Clockwise(Polygon outline) {
    float area = 0;
    // The triangles fan out from the first corner. Where the outline is concave some count
    // negative, which cancels what the others cover outside it.
    for (size_t i = 2; i < outline.size(); ++i) area += Side(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

std::vector<Polygon> Triangulate(Polygon outline) {
    outline = Clockwise(std::move(outline));
    std::vector<Polygon> triangles;
    while (outline.size() >= 3) {
        // The search starts over after each cut, since the cut gives two corners new neighbours.
        // The last three points are taken untested, so 5 corners give 3 triangles.
        size_t ear = 0;
        while (ear < outline.size() && outline.size() > 3 && !IsEar(CornerAt(outline, ear), outline)) ++ear;
        if (ear == outline.size()) throw std::invalid_argument("the outline crosses itself");
        triangles.push_back(CornerAt(outline, ear));
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

bool Contains(const Polygon& polygon, Vec2 point) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (Side(polygon[i], polygon[(i + 1) % polygon.size()], point) < 0) return false;
    }
    return true;
}

Polygon Clip(Polygon polygon, const Polygon& window) {
    for (size_t edge = 0; edge < window.size(); ++edge) {
        const auto side = [&](Vec2 point) { return Side(window[edge], window[(edge + 1) % window.size()], point); };
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % polygon.size()];
            if (side(from) >= 0) kept.push_back(from);
            // Sides of 3 and -1 put the crossing at 3 / 4 of the way. The strict test adds nothing
            // for a corner on the edge itself, which the line above has already kept.
            if (side(from) * side(to) < 0) kept.push_back(Lerp(from, to, side(from) / (side(from) - side(to))));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

Polygon RoundedRectangle(Vec2 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    Polygon outline;
    float quarter = 0;
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        if (radius <= 0) outline.push_back(corner * size / 2.f);
        for (int step = 0; radius > 0 && step <= steps; ++step) {
            // Each corner sweeps its own quarter turn, both ends included, so 2 steps give 3
            // points. `steps` must be at least 1 here, as it divides.
            const float angle = (quarter + static_cast<float>(step) / static_cast<float>(steps)) * kPi / 2;
            outline.push_back(corner * (size / 2.f - radius) + Heading(angle) * radius);
        }
        ++quarter;
    }
    return outline;
}

Polygon Ellipse(Vec2 size, int sides) {
    Polygon outline;
    for (int i = 0; i < sides; ++i) {
        // The odd multiples start half a side past the second axis, which puts a flat side there:
        // 4 sides have corners at 45, 135, 225 and 315 degrees.
        outline.push_back(Heading(static_cast<float>(2 * i + 1) * kPi / static_cast<float>(sides)) * size / 2.f);
    }
    return outline;
}

}  // namespace engine
