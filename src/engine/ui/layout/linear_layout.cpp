/*
 * Lays children out in a row or a column. Lengths decides how long they are along the line: it
 * takes natural lengths first, then hands out spare room by flex or squeezes content. Extent adds
 * them up with the spacing, and Arrange turns the result into slots. The preferred sizes come from
 * the same helpers, so a line is measured much as it is laid out.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>
#include <numeric>

namespace engine {

// Row and Column differ only in the axis that their design starts with. An `axis` key can still
// change it, and landscape settings inherit it because they start as a copy of the portrait ones.
class Row final : public LinearLayout {
public:
    Row() : LinearLayout(Axis::Horizontal) {}
};

class Column final : public LinearLayout {
public:
    Column() : LinearLayout(Axis::Vertical) {}
};

ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);

namespace {

float Wanted(const RectTransform& item, Axis axis) {
    return item.wantedSize()[static_cast<int>(axis)];
}

float WantedOr(const RectTransform& item, Axis axis, float otherwise) {
    return Wanted(item, axis) > 0 ? Wanted(item, axis) : otherwise;
}

/// The length that an item asks for or its content needs, given `width` to wrap in.
float NaturalLength(const RectTransform& item, Axis axis, float width) {
    const IMeasurable* content = item.node().Get<IMeasurable>();
    // A size that is asked for wins over the content.
    if (Wanted(item, axis) > 0 || !content) return Wanted(item, axis);
    return axis == Axis::Horizontal ? content->PreferredWidth()
                                    : content->PreferredHeight(WantedOr(item, Axis::Horizontal, width));
}

float FlexOf(const RectTransform& item, Axis axis) {
    if (item.flex() > 0) return item.flex();
    // An item with neither a size nor content would have no length at all, so it stretches with a
    // weight of 1.
    return Wanted(item, axis) <= 0 && !item.node().Get<IMeasurable>() ? 1 : 0;
}

}  // namespace

void LinearSettings::Describe(Fields& fields) {
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("axis", axis);
    fields.Optional("reverse", reverse);
}

/// Each item's length along the line, inside `room`. Content gives way when there is too little.
std::vector<float> LinearLayout::Lengths(const std::vector<RectTransform*>& items, Axis axis, Vec2 room) const {
    std::vector<float> lengths;
    float flex = 0;
    float yielding = 0;
    for (const RectTransform* item : items) {
        flex += FlexOf(*item, axis);
        // Flexible items start at 0, even with a size of their own, and live on their share of the
        // spare room.
        lengths.push_back(FlexOf(*item, axis) > 0 ? 0 : NaturalLength(*item, axis, room.x));
        if (Wanted(*item, axis) <= 0) yielding += lengths.back();
    }
    const float spare = room[static_cast<int>(axis)] - Extent(lengths, axis);
    for (size_t i = 0; i < items.size(); ++i) {
        // A spare 200 between flex 1 and flex 3 gives 50 and 150.
        if (spare > 0 && flex > 0) lengths[i] += spare * FlexOf(*items[i], axis) / flex;
        // Only items without a size of their own shrink, in proportion. A sized 300 and a content
        // of 300 in a room of 500 leave `spare` at -100, so the content is scaled by 1 - 100 /
        // 300, to 200.
        if (spare < 0 && yielding > 0 && Wanted(*items[i], axis) <= 0) lengths[i] *= Clamp01(1 + spare / yielding);
    }
    return lengths;
}

/// Items side by side with their spacing along the layout's axis, and the largest of them across it.
float LinearLayout::Extent(const std::vector<float>& lengths, Axis axis) const {
    if (lengths.empty()) return 0;
    if (axis != settings().axis) return *std::max_element(lengths.begin(), lengths.end());
    // The gaps are the starting sum: 3 items with a spacing of 10 start at 20. The empty check
    // above keeps `size() - 1` from wrapping round.
    return std::accumulate(lengths.begin(), lengths.end(), settings().spacing * (lengths.size() - 1));
}

float LinearLayout::PreferredWidth() const {
    std::vector<float> widths;
    for (const RectTransform* item : Items()) widths.push_back(NaturalLength(*item, Axis::Horizontal, 0));
    return Extent(widths, Axis::Horizontal) + settings().padding.total().x;
}

float LinearLayout::PreferredHeight(float width) const {
    const std::vector<RectTransform*> items = Items();
    const float inner = width - settings().padding.total().x;
    // Wrapped height depends on width, so a row first shares out its width as Arrange would; in a
    // column the items get the full inner width.
    const std::vector<float> widths = settings().axis == Axis::Horizontal ? Lengths(items, Axis::Horizontal, {inner, 0})
                                                                          : std::vector<float>(items.size(), inner);
    std::vector<float> heights;
    heights.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) heights.push_back(NaturalLength(*items[i], Axis::Vertical, widths[i]));
    return Extent(heights, Axis::Vertical) + settings().padding.total().y;
}

void LinearLayout::Arrange() {
    const LinearSettings& line = settings();
    const bool horizontal = line.axis == Axis::Horizontal;
    const Axis crossAxis = horizontal ? Axis::Vertical : Axis::Horizontal;
    const int along = static_cast<int>(line.axis);
    const int across = static_cast<int>(crossAxis);
    const Rect room = line.padding.Inset(rect().localRect());

    // Slots are laid from the low end, which in a column is the last child's.
    std::vector<RectTransform*> items = Items();
    // True for a plain column and a reversed row. The other two already run from the low end in
    // sibling order.
    if (horizontal == line.reverse) std::reverse(items.begin(), items.end());
    const std::vector<float> lengths = Lengths(items, line.axis, room.size());

    const Vec2 alignedAt = room.At(line.align.point);
    // The line is aligned as a whole: 200 of items centred between 0 and 500 start at 250 - 100 =
    // 150.
    float next = alignedAt[along] - Extent(lengths, line.axis) * line.align.point[along];
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 size;
        size[along] = lengths[i];
        size[across] = WantedOr(*items[i], crossAxis, room.size()[across]);
        Vec2 min = alignedAt - size * line.align.point;
        min[along] = next;
        items[i]->PlaceIn({min, min + size});
        next += lengths[i] + line.spacing;
    }
}

}  // namespace engine
