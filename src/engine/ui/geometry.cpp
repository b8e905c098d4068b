/*
 * Turns the data forms of margins, points and anchors into numbers. Each loader chooses by the
 * shape of the data: four items, another list, or a name looked up in a table. Anchors that are
 * neither four items nor a named strip are read as an Alignment, so a name in neither table is
 * reported there.
 */
#include "engine/ui/geometry.h"

#include <fmt/format.h>

namespace engine {
namespace {

const OrderedMap<std::string_view, Vec2>& NamedPoints() {
    static const OrderedMap<std::string_view, Vec2> points{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    return points;
}

const OrderedMap<std::string_view, Anchors>& NamedStretches() {
    // A strip has no thickness of its own: `fill-x` runs from (0, 0.5) to (1, 0.5), the full width
    // at half height.
    static const OrderedMap<std::string_view, Anchors> stretches{
        {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}},
    };
    return stretches;
}

bool HasFourItems(const DataNode& data) {
    return data.IsList() && data.items().size() == 4;
}

}  // namespace

void Codec<Edges>::Load(Edges& edges, const DataNode& data, const LoadContext&) {
    // A pair is used twice, so `[10, 4]` becomes left 10, top 4, right 10, bottom 4.
    const Vec4 values = HasFourItems(data) ? LoadValue<Vec4>(data) : Vec4(LoadValue<Vec2>(data), LoadValue<Vec2>(data));
    edges = {values.x, values.y, values.z, values.w};
}

void Codec<Alignment>::Load(Alignment& alignment, const DataNode& data, const LoadContext&) {
    if (data.IsList()) {
        alignment.point = LoadValue<Vec2>(data);
    } else if (const Vec2* point = NamedPoints().Find(data.AsText())) {
        alignment.point = *point;
    } else {
        data.Fail(fmt::format("'{}' is no place in a rectangle, such as center, top or bottom-left", data.AsText()));
    }
}

void Codec<Anchors>::Load(Anchors& anchors, const DataNode& data, const LoadContext&) {
    if (HasFourItems(data)) {
        const Vec4 values = LoadValue<Vec4>(data);
        anchors = {{values.x, values.y}, {values.z, values.w}};
    } else if (const Anchors* stretch = data.IsScalar() ? NamedStretches().Find(data.AsText()) : nullptr) {
        anchors = *stretch;
    } else {
        // A point puts both corners in one place: `top` gives min and max (0.5, 1).
        anchors.min = anchors.max = LoadValue<Alignment>(data).point;
    }
}

}  // namespace engine
