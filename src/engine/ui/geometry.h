#pragma once

#include "engine/base/math.h"
#include "engine/data/fields.h"

// The interface's plane has Y up. A screen position is in pixels from the bottom left.
namespace engine {

/// Doubles as an index into a Vec2.
enum class Axis { Horizontal, Vertical };

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) / 2.f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    bool operator==(const Rect&) const = default;
};

/// Margins. In data `[left, top, right, bottom]`, `[sides, topAndBottom]` or one number.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// A point of a rectangle as a fraction of it. In data `center`, `left`, `top`, `bottom-right` and so on, or `[x, y]`.
struct Alignment {
    Vec2 point{0.5f};
};

/// The part of its parent that a rectangle holds on to. In data an Alignment, `[minX, minY, maxX, maxY]`, `fill`,
/// or a strip: `fill-top`, `fill-bottom`, `fill-left`, `fill-right`, `fill-x`, `fill-y`.
struct Anchors {
    Vec2 min{0};
    Vec2 max{1};
};

template <>
struct Codec<Edges> {
    static void Load(Edges& edges, const DataNode& data, const LoadContext&);
};

template <>
struct Codec<Alignment> {
    static void Load(Alignment& alignment, const DataNode& data, const LoadContext&);
};

template <>
struct Codec<Anchors> {
    static void Load(Anchors& anchors, const DataNode& data, const LoadContext&);
};

}  // namespace engine
