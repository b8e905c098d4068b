#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace engine {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

struct GridSettings {
    Vec2 cell{100};
    Vec2 spacing{0};
    Edges padding;
    Alignment align{{0.5f, 1}};
    Corner startCorner = Corner::TopLeft;
    /// The direction that is filled first.
    Axis startAxis = Axis::Horizontal;
    /// Fix one of these; with both at 0, as many fit as there is room for.
    int columns = 0;
    int rows = 0;

    void Describe(Fields& fields);
};

/// Puts its children into cells of one size: `Grid` in data.
class GridLayout final : public GroupLayout<GridSettings> {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    void Arrange() override;
    Size Cells(int count, Vec2 room) const;
    Vec2 Extent(Size cells) const;
};

}  // namespace engine
