/*
 * Moves a content node beneath a clipping view by drag, wheel, coasting and timed glides. No
 * scroll offset is stored: the content's anchored position is the state, and Travel measures from
 * the current layout how far it may still shift. Drags, wheel steps and centring limit a wanted
 * movement through Overshoot. The late update measures speed during a drag and otherwise coasts,
 * unless a glide is running, then reports a changed position.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/ui/interface.h"

namespace engine {

ENGINE_COMPONENT(ScrollView);

namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 25;
/// The share of a drag that moves the content beyond its end.
constexpr float kStretch = 0.35f;
// In canvas units.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 160;

/// The rectangle of a node in the space of an ancestor, leaving aside the scales that animate in between.
Rect RectWithin(Node& node, const Node& ancestor) {
    Rect rect = RectTransform::Of(node).localRect();
    for (const Node* at = &node; at && at != &ancestor; at = at->parent()) rect = rect.Moved(at->localPosition());
    return rect;
}

}  // namespace

void ScrollView::Axes::Describe(Fields& fields) {
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Optional("inertia", _inertia);
    fields.Optional("elastic", _elastic);
    _design.Describe(fields);
}

void ScrollView::OnCreate() {
    Element::OnCreate();
    _axes = _design.ForScreen();
    // A resize puts the described axes back over what SetHorizontal or SetVertical chose.
    if (_design.Differs()) Screen::onResized().Connect(this, [this] { _axes = _design.ForScreen(); });
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::Affect(Inherited& inherited) const {
    inherited.clip = inherited.clip.Intersection(rect().worldRect());
}

/// The shifts that leave the content covering the view. Content that is too small rests where its pivot puts it.
Rect ScrollView::Travel() const {
    Interface::UpdateLayout();
    const Rect view = rect().localRect();
    const Rect inside = RectWithin(*_content, node());
    // Worked in height: a view of 0 to 100 over content of -200 to 100, with its pivot at the top,
    // gives a rest of 0 and a travel from 0 to 200. Content of 60 to 100 gives 0 to 0, so it can't
    // move. An axis that is switched off gets 0 to 0 too.
    const Vec2 rest = view.At(content().pivot()) - inside.At(content().pivot());
    return {glm::min(view.max - inside.max, rest) * Mask(), glm::max(view.min - inside.min, rest) * Mask()};
}

/// How far beyond its ends the content would lie after a shift.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect travel = Travel();
    return shift - glm::clamp(shift, travel.min, travel.max);
}

void ScrollView::Shift(Vec2 by) {
    if (by != Vec2(0)) content().SetAnchoredPosition(content().anchoredPosition() + by);
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect travel = Travel();
    // With 200 of travel in all and 50 of it left in `max`, this is 50 / 200 = 0.25. The floor on
    // the divisor keeps content without travel from dividing by zero.
    return travel.max / glm::max(travel.size(), kRestDistance);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    Shift(Travel().At(1.f - position));
}

void ScrollView::CenterOn(Node& child, float seconds) {
    StopMovement();
    Interface::UpdateLayout();
    const Vec2 wanted = rect().localRect().center() - RectWithin(child, node()).center();
    // Taking the overshoot away clamps the shift to the travel, which also cancels an axis that is
    // switched off.
    const Vec2 shift = wanted - Overshoot(wanted);
    if (seconds > 0) {
        _glide = content().Move(content().anchoredPosition() + shift, seconds).Ease(Ease::OutCubic).Unscaled();
    } else {
        Shift(shift);
    }
}

void ScrollView::StopMovement() {
    _velocity = Vec2(0);
    _glide.Kill();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? _axes.horizontal : _axes.vertical;
}

void ScrollView::OnBeginDrag(const Pointer&) {
    StopMovement();
    _dragging = true;
    onBeginDrag.Emit();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (pointer.delta == Vec2(0)) return;
    const Vec2 moved = (rect().ToLocal(pointer.position) - rect().ToLocal(pointer.position - pointer.delta)) * Mask();
    if (!std::isfinite(moved.x + moved.y)) return;
    // Counts just the overshoot that this movement adds. Past the end, 10 units of drag move
    // elastic content by 10 - 10 * 0.65 = 3.5, and other content not at all.
    const Vec2 beyond = Overshoot(moved) - Overshoot(Vec2(0));
    Shift(moved - beyond * (_elastic ? 1 - kStretch : 1));
    _dragged += moved;
    onDrag.Emit();
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    // Once OnDisable has ended the drag, this returns without emitting onEndDrag.
    if (!std::exchange(_dragging, false)) return;
    OnDrag(pointer);
    _dragged = Vec2(0);
    if (!_inertia) _velocity = Vec2(0);
    onEndDrag.Emit();
}

void ScrollView::OnWheel(Vec2 notches) {
    StopMovement();
    const Vec2 shift = (_axes.vertical ? -notches : Vec2(notches.y - notches.x, 0)) * kWheelStep;
    Shift(shift - Overshoot(shift));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::realDelta();
    // A frame without time would divide the drag by zero below.
    if (seconds <= 0) return;
    if (_dragging) {
        // At 60 frames a second the old velocity keeps a weight of exp(-25 / 60), about 0.66, so
        // one uneven frame can't decide the speed of a throw.
        _velocity =
            Lerp(std::exchange(_dragged, Vec2(0)) / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
    } else if (!_glide.IsActive()) {
        Coast(seconds);
    }
    const Vec2 position = content().anchoredPosition();
    if (std::exchange(_reportedPosition, position) != position) onScrolled.Emit(normalizedPosition());
}

void ScrollView::Coast(float seconds) {
    Vec2 shift = _velocity * seconds;
    const Vec2 beyond = Overshoot(shift);
    for (int axis = 0; axis < 2; ++axis) {
        const float distance = std::abs(beyond[axis]);
        _velocity[axis] *= std::exp(-(distance > 0 ? kBraking : kFriction) * seconds);
        if (std::abs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0;
        const bool springs = _elastic && distance > kRestDistance;
        constexpr float kRounding = 0.01f;
        // Elastic content gives back 1 - exp(-14 / 60), about a fifth of its overshoot, in a
        // sixtieth of a second. Within half a unit, or without elasticity, it goes to the end at
        // once. A hundredth is ignored, so rounding can't keep shifting it.
        if (distance > kRounding) shift[axis] -= beyond[axis] * (springs ? 1 - std::exp(-kSpringBack * seconds) : 1);
    }
    Shift(shift);
}

}  // namespace engine
