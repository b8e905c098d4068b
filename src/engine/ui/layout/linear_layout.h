#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace engine {

struct LinearSettings {
    float spacing = 0;
    Edges padding;
    Alignment align;
    Axis axis = Axis::Horizontal;
    bool reverse = false;

    void Describe(Fields& fields);
};

/// Puts its children in a line: `Row` or `Column` in data. A child keeps the size that it asks for. Where it asks for
/// none, it fills the line's thickness, and along the line takes what its content needs, or else shares what is left
/// with the children that have a `flex`.
class LinearLayout : public GroupLayout<LinearSettings> {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

protected:
    explicit LinearLayout(Axis axis) { _design.portrait.axis = axis; }

private:
    void Arrange() override;
    std::vector<float> Lengths(const std::vector<RectTransform*>& items, Axis axis, Vec2 room) const;
    float Extent(const std::vector<float>& lengths, Axis axis) const;
};

}  // namespace engine
