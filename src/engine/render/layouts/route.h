#pragma once

#include "engine/render/models/polygon.h"
#include "engine/render/script/script.h"

namespace engine {

/// A line through points on the ground.
struct Route {
    /// Also reads the line's `loop` and `smooth`.
    static Route Read(ScriptLine& line, std::span<const float> numbers, bool closed = false);

    /// Rounds the corners off; the ends of an open route stay.
    void Smooth();
    /// The points moved this far to the right, which is inwards on a clockwise loop.
    Polygon Offset(float distance) const;
    /// The quads between two offsets.
    std::vector<Polygon> Strip(float left, float right) const;
    /// Frames that face along the route about `spacing` apart, in the middles of equal stretches. On a route that
    /// is not smooth the stretches end at its corners, so that a fence of them closes.
    std::vector<Mat4> Stations(float spacing) const;

    Polygon points;
    bool closed = false;
    bool smooth = false;

private:
    size_t legCount() const { return points.size() - (closed ? 0 : 1); }
    Vec2 at(size_t index) const { return points[index % points.size()]; }
    void CutCorners();
    void AddStations(size_t firstLeg, size_t endLeg, float spacing, std::vector<Mat4>& stations) const;
};

}  // namespace engine
