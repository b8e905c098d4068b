/*
 * Turns pointer events into bounded moves of the content and, on release, into a glide that slows
 * frame by frame. A press stores the pointer position and stops a running glide, each drag moves
 * by the difference to the stored position, and the release hands the last difference to a routine
 * as velocity. Drag and glide both apply the bounds first and then use the one setter that signals
 * the change.
 */
#include "game/core/controls/content_scroll.h"

#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/rect_transform.h"

namespace nebrix {

using engine::Vec2;

ENGINE_COMPONENT(ContentScroll);

void ContentScroll::Describe(engine::Fields& fields) {
    fields.Required("content", _content);
    fields.Required("viewport", _viewport);
    fields.Optional("sensitivity", _sensitivity);
    fields.Optional("maxInertiaForce", _maxInertiaForce).Range(0);
    fields.Optional("decelerationMultiplier", _decelerationMultiplier).Range(0);
    fields.Optional("isHorizontal", _isHorizontal);
    fields.Optional("isVertical", _isVertical);
}

engine::LinearLayout& ContentScroll::layoutGroup() const {
    return _content->node().Require<engine::LinearLayout>();
}

void ContentScroll::SetScrollAnchoredPosition(Vec2 position) {
    _content->SetAnchoredPosition(position);
    onContentPositionChanged.Emit();
}

// Each axis is held between viewport size minus content size and 0. With a viewport of 300 and
// content of 1000 the low end is -700, so -800 gives -700, 50 gives 0 and -200 stays.
Vec2 ContentScroll::SolveContentPositionBounds(Vec2 position) const {
    const Vec2 lowest = _viewport->size() - _content->size();
    const auto solve = [](float at, float low) { return at < low ? low : std::min(at, 0.f); };
    return {solve(position.x, lowest.x), solve(position.y, lowest.y)};
}

void ContentScroll::OnPointerDown(const engine::Pointer& pointer) {
    _lastPointerPosition = pointer.position;
    CancelInertia();
    onPointerDown.Emit(pointer);
}

void ContentScroll::OnBeginDrag(const engine::Pointer& pointer) {
    // The press went to a button in the content, and is ours only from here on.
    if (!_lastPointerPosition) OnPointerDown(pointer);
}

void ContentScroll::OnDrag(const engine::Pointer& pointer) {
    const Vec2 wanted = _content->anchoredPosition() + TakeMovement(pointer) * _sensitivity;
    SetScrollAnchoredPosition(SolveContentPositionBounds(wanted));
    onDrag.Emit(pointer);
}

void ContentScroll::OnPointerUp(const engine::Pointer& pointer) {
    // The end of a drag comes here too, so whichever of the two events is second finds no stored
    // position and cannot start another glide.
    if (!_lastPointerPosition) return;
    onPointerUp.Emit(pointer);
    const Vec2 velocity = glm::clamp(TakeMovement(pointer), -_maxInertiaForce, _maxInertiaForce);
    _lastPointerPosition.reset();
    _inertiaRoutine = StartRoutine(Glide(velocity));
}

// Needs a stored position, since the optional is read unchecked. The exchange makes the new
// position the base for the next call, and a disabled axis is multiplied by 0.
Vec2 ContentScroll::TakeMovement(const engine::Pointer& pointer) {
    const Vec2 movement = pointer.position - *std::exchange(_lastPointerPosition, pointer.position);
    return movement * Vec2(_isHorizontal, _isVertical);
}

engine::Routine ContentScroll::Glide(Vec2 velocity) {
    // The faster the release, the gentler the braking.
    const float braking = velocity == Vec2(0) ? 0 : _decelerationMultiplier / glm::length(velocity);
    // A speed of 10 with a multiplier of 30 brakes by 3 a frame, so the steps are 10, 7, 4 and 1.
    while (velocity != Vec2(0)) {
        const Vec2 position = _content->anchoredPosition();
        const Vec2 next = SolveContentPositionBounds(position + velocity);
        velocity = {engine::MoveTowards(velocity.x, 0, braking), engine::MoveTowards(velocity.y, 0, braking)};
        // Content held at its edge no longer moves, so the glide ends here instead of using up its
        // velocity.
        if (glm::distance(position, next) < 1e-5f) break;
        SetScrollAnchoredPosition(next);
        co_await engine::NextFrame();
    }
    onInertiaEnd.Emit();
}

}  // namespace nebrix
