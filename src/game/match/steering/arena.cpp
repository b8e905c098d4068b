/*
 * Keeps positions inside a rectangle fixed to a node. The arena created last is the one that
 * Confine works with, while Submit hands the full rectangle, without the margin, to the draw list.
 */
#include "game/match/steering/arena.h"

#include "engine/render/draw_list.h"

namespace nebrix {

ENGINE_COMPONENT(Arena);

namespace {

/// In hole widths. Less than its radius, so that even a corner comes over the opening.
constexpr float kEdgeMargin = 0.3f;

engine::Ref<Arena>& Current() {
    static engine::Ref<Arena> arena;
    return arena;
}

}  // namespace

void Arena::OnCreate() {
    Current() = this;
}

void Arena::Submit(engine::DrawList& list) const {
    list.SetHoleBounds({node().worldMatrix(), _size / 2.f});
}

engine::Vec3 Arena::Confine(engine::Vec3 position, float holeWidth) {
    const Arena* arena = Current().get();
    if (!arena) return position;
    const engine::Node& frame = arena->node();
    // The division turns the margin into the node's own units: size 200, hole width 10 and scale 2
    // leave 100 - 1.5 = 98.5. The max stops the limit from going negative, so a hole too wide is
    // held at the centre.
    const engine::Vec2 half = glm::max(arena->_size / 2.f - kEdgeMargin * holeWidth / frame.worldScale().x, 0.f);
    const engine::Vec3 local = frame.ToLocal(position);
    const engine::Vec3 limit{half.x, engine::kInfinity, half.y};
    const engine::Vec3 inside = glm::clamp(local, -limit, limit);
    return inside == local ? position : frame.ToWorld(inside);
}

}  // namespace nebrix
