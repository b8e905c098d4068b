#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Corners in order on a plane.
using Polygon = std::vector<Vec2>;

/// Pairs of numbers as points. Throws a std::invalid_argument when one is left over.
Polygon ToPoints(std::span<const float> numbers);
/// The same outline, running clockwise when the second axis points up.
Polygon Clockwise(Polygon outline);
/// Cuts an outline that does not cross itself into clockwise triangles.
std::vector<Polygon> Triangulate(Polygon outline);
/// For a convex, clockwise polygon; its edge counts as inside.
bool Contains(const Polygon& polygon, Vec2 point);
/// What lies of a convex polygon inside a convex, clockwise one.
Polygon Clip(Polygon polygon, const Polygon& window);
/// Clockwise about the origin, with `steps` edges to each rounded corner.
Polygon RoundedRectangle(Vec2 size, float radius, int steps);
/// Clockwise about the origin, with a flat side towards the second axis.
Polygon Ellipse(Vec2 size, int sides);

}  // namespace engine
