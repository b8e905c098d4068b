/*
 * Puts children into equal cells, line after line from a chosen corner. Cells turns an item count
 * and a room into columns and rows, and Extent turns those into a length without padding. The
 * preferred sizes and Arrange both build on this pair, so that what is asked for matches what is
 * laid out.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {

ENGINE_COMPONENT_AS(GridLayout, "Grid");

void GridSettings::Describe(Fields& fields) {
    fields.Optional("cell", cell).Range(1);
    fields.Optional("spacing", spacing).Range(0);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("startCorner", startCorner);
    fields.Optional("startAxis", startAxis);
    fields.Optional("columns", columns).Range(0);
    fields.Optional("rows", rows).Range(0);
}

/// The columns and rows that `count` items take in a rectangle of this size.
Size GridLayout::Cells(int count, Vec2 room) const {
    const GridSettings& grid = settings();
    // Past this line the clamp below needs a `count` of at least 1 as its upper bound.
    if (count == 0) return Size(0);
    const Size fixed(grid.columns, grid.rows);
    const int axis = fixed.x > 0 ? 0 : fixed.y > 0 ? 1 : static_cast<int>(grid.startAxis);
    constexpr float kSlack = 0.01f;
    // n cells need only n - 1 gaps, so one spacing is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from making that 2.
    const Vec2 fitting = (room - grid.padding.total() + grid.spacing + kSlack) / (grid.cell + grid.spacing);

    Size cells;
    cells[axis] = std::clamp(fixed[axis] > 0 ? fixed[axis] : static_cast<int>(fitting[axis]), 1, count);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    cells[1 - axis] = (count + cells[axis] - 1) / cells[axis];
    return cells;
}

Vec2 GridLayout::Extent(Size cells) const {
    return glm::max(Vec2(cells) * (settings().cell + settings().spacing) - settings().spacing, 0.f);
}

float GridLayout::PreferredWidth() const {
    return (Extent(Cells(static_cast<int>(Items().size()), rect().size())) + settings().padding.total()).x;
}

float GridLayout::PreferredHeight(float width) const {
    return (Extent(Cells(static_cast<int>(Items().size()), {width, rect().size().y})) + settings().padding.total()).y;
}

void GridLayout::Arrange() {
    const GridSettings& grid = settings();
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Size cells = Cells(count, rect().size());
    const Vec2 origin = grid.padding.Inset(rect().localRect()).At(grid.align.point) - Extent(cells) * grid.align.point;
    const bool fromRight = grid.startCorner == Corner::TopRight || grid.startCorner == Corner::BottomRight;
    const bool fromTop = grid.startCorner == Corner::TopLeft || grid.startCorner == Corner::TopRight;

    for (int i = 0; i < count; ++i) {
        Size cell =
            grid.startAxis == Axis::Horizontal ? Size(i % cells.x, i / cells.x) : Size(i / cells.y, i % cells.y);
        if (fromRight) cell.x = cells.x - 1 - cell.x;
        // y grows upwards, so filling from the top starts at the highest row.
        if (fromTop) cell.y = cells.y - 1 - cell.y;
        const Vec2 min = origin + Vec2(cell) * (grid.cell + grid.spacing);
        items[i]->PlaceIn({min, min + grid.cell});
    }
}

}  // namespace engine
