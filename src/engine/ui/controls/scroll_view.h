#pragma once

#include "engine/base/signal.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A window, its own rectangle, onto a larger `content` below it. It clips, and runs on real time.
class ScrollView final : public Element, public IPointerHandler, public IDragHandler {
public:
    Signal<> onBeginDrag;
    Signal<> onDrag;
    Signal<> onEndDrag;
    /// With the normalised position, whenever the content has moved.
    Signal<Vec2> onScrolled;

    void Describe(Fields& fields) override;

    RectTransform& content() const { return RectTransform::Of(*_content); }
    void SetContent(Node& content) { _content = content; }
    bool horizontal() const { return _axes.horizontal; }
    bool vertical() const { return _axes.vertical; }
    void SetHorizontal(bool scrolls) { _axes.horizontal = scrolls; }
    void SetVertical(bool scrolls) { _axes.vertical = scrolls; }

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings a node of the content as near to the middle as the ends allow: at once, or over some real seconds.
    void CenterOn(Node& child, float seconds = 0);
    /// In canvas units a second.
    Vec2 velocity() const { return _velocity; }
    void StopMovement();

    void Affect(Inherited& inherited) const override;

private:
    struct Axes {
        bool horizontal = false;
        bool vertical = true;

        void Describe(Fields& fields);
    };

    void AfterLoad() override { _design.ForLandscape(); }
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPointerDown(const Pointer&) override { StopMovement(); }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;

    Vec2 Mask() const { return {_axes.horizontal, _axes.vertical}; }
    Rect Travel() const;
    Vec2 Overshoot(Vec2 shift) const;
    void Shift(Vec2 by);
    void Coast(float seconds);

    Ref<Node> _content;
    Oriented<Axes> _design;
    Axes _axes;
    bool _inertia = true;
    bool _elastic = true;
    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _dragged{0};
    Vec2 _reportedPosition{0};
    Tween _glide;
};

}  // namespace engine
