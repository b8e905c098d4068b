/*
 * Finds whether a placement would stand in one already added. Each becomes a turned rectangle on
 * the ground with a bottom and a top, filed in every grid cell that it may touch. A query looks
 * only in its own cells, then compares heights, then outlines.
 */
#include "engine/render/layouts/footprints.h"

#include <algorithm>

namespace engine {
namespace {

using Quad = std::array<Vec2, 4>;

constexpr float kCellSize = 8;
/// A thing may stand on another.
constexpr float kRestingDepth = 0.05f;

std::pair<float, float> Span(const Quad& corners, Vec2 axis) {
    return std::minmax({glm::dot(corners[0], axis), glm::dot(corners[1], axis), glm::dot(corners[2], axis),
                        glm::dot(corners[3], axis)});
}

// Rectangles are apart if their spans are along some edge. Opposite edges are parallel, so two of
// each suffice. The strict comparisons let them touch.
bool Intersect(const Quad& a, const Quad& b) {
    return std::ranges::all_of(std::array{a[1] - a[0], a[2] - a[1], b[1] - b[0], b[2] - b[1]}, [&](Vec2 axis) {
        const auto [fromA, toA] = Span(a, axis);
        const auto [fromB, toB] = Span(b, axis);
        return fromA < toB && fromB < toA;
    });
}

}  // namespace

Quad Footprints::Corners(const Placement& placement, float margin) {
    const Bounds bounds = placement.model ? placement.model->bounds() : Bounds();
    // The margin is in world units and the reach in the model's, hence the division: 0.5 at scale
    // 2 adds 0.25. The floor keeps a missing or flat model from having edges of zero length, on
    // which nothing could intersect.
    const Vec3 reach = glm::max(bounds.size() / 2.f + margin / placement.scale, 1e-3f);
    const Mat4 matrix = placement.matrix();
    const auto corner = [&](float x, float z) {
        const Vec4 point = matrix * Vec4(bounds.center() + reach * Vec3(x, 0, z), 1);
        return Vec2(point.x, point.z);
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

void Footprints::Add(const Placement& placement, size_t index) {
    const Box box = BoxOf(placement, 0, index);
    for (Cell cell : CellsUnder(box)) _cells[cell].push_back(box);
}

// Only the asking side is widened by the gap. The answer is the first hit met, not the nearest.
std::optional<size_t> Footprints::FindHit(const Placement& placement, float gap) const {
    const Box box = BoxOf(placement, gap, 0);
    for (Cell cell : CellsUnder(box)) {
        const auto found = _cells.find(cell);
        if (found == _cells.end()) continue;
        for (const Box& other : found->second) {
            if (box.bottom < other.top && other.bottom < box.top && Intersect(box.corners, other.corners)) {
                return other.index;
            }
        }
    }
    return std::nullopt;
}

Footprints::Box Footprints::BoxOf(const Placement& placement, float margin, size_t index) {
    const float height = placement.model ? placement.model->bounds().max.y * placement.scale : 0;
    const float bottom = placement.position.y;
    // The top is lowered a little so that things can rest on it: height 1 at 0 ends at 0.95, below
    // a thing placed at 1. Flat things still get a thickness of 0.05.
    return {Corners(placement, margin), bottom, bottom + std::max(height - kRestingDepth, kRestingDepth), index};
}

std::vector<Footprints::Cell> Footprints::CellsUnder(const Box& box) {
    // An axis of length 1/8 projects straight into cell units: an x from 4 to 17 spans 0.5 to
    // 2.125, so columns 0, 1 and 2.
    const auto [left, right] = Span(box.corners, {1 / kCellSize, 0});
    const auto [near, far] = Span(box.corners, {0, 1 / kCellSize});
    std::vector<Cell> cells;
    // Floor, because a plain cast would put -0.5 into cell 0 instead of -1.
    const auto first = [](float edge) { return static_cast<int>(std::floor(edge)); };
    for (int x = first(left); static_cast<float>(x) <= right; ++x) {
        for (int z = first(near); static_cast<float>(z) <= far; ++z) cells.emplace_back(x, z);
    }
    return cells;
}

}  // namespace engine
