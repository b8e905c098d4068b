#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/layouts/layout_plan.h"

namespace engine {

/// The room that placed models take: their bounds, turned with them.
class Footprints {
public:
    /// The placement's corners on the ground, `margin` further out.
    static std::array<Vec2, 4> Corners(const Placement& placement, float margin);

    /// `index` is what FindHit answers for it.
    void Add(const Placement& placement, size_t index);
    /// One that comes nearer to `placement` than `gap`.
    std::optional<size_t> FindHit(const Placement& placement, float gap) const;

private:
    struct Box {
        std::array<Vec2, 4> corners;
        float bottom;
        float top;
        size_t index;
    };
    using Cell = std::pair<int, int>;

    static Box BoxOf(const Placement& placement, float margin, size_t index);
    static std::vector<Cell> CellsUnder(const Box& box);

    std::map<Cell, std::vector<Box>> _cells;
};

}  // namespace engine
