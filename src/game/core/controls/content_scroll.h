#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class LinearLayout;
}

namespace nebrix {

/// A small area that is dragged and glides on after the release, for pickers that want to hear every step of it.
/// The content is anchored at its bottom left, and its position runs from 0 down to what sticks out of the viewport.
class ContentScroll : public engine::Component, public engine::IPointerHandler, public engine::IDragHandler {
public:
    engine::Signal<const engine::Pointer&> onPointerDown;
    engine::Signal<const engine::Pointer&> onDrag;
    engine::Signal<const engine::Pointer&> onPointerUp;
    /// A glide ran out by itself, even one of no length.
    engine::Signal<> onInertiaEnd;
    engine::Signal<> onContentPositionChanged;

    void Describe(engine::Fields& fields) override;

    engine::RectTransform& content() const { return *_content; }
    engine::LinearLayout& layoutGroup() const;
    bool isInertiaMoving() const { return _inertiaRoutine.IsRunning(); }

    /// Not clamped.
    void SetScrollAnchoredPosition(engine::Vec2 position);
    engine::Vec2 SolveContentPositionBounds(engine::Vec2 position) const;
    void CancelInertia() { _inertiaRoutine.Stop(); }

private:
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override { OnPointerUp(pointer); }
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    engine::Vec2 TakeMovement(const engine::Pointer& pointer);
    engine::Routine Glide(engine::Vec2 velocity);

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewport;
    float _sensitivity = 1;
    /// In units a frame.
    float _maxInertiaForce = 40;
    float _decelerationMultiplier = 30;
    bool _isHorizontal = true;
    bool _isVertical = false;

    /// Set while a pointer is down.
    std::optional<engine::Vec2> _lastPointerPosition;
    engine::RoutineHandle _inertiaRoutine;
};

}  // namespace nebrix
