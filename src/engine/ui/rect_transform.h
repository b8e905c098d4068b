#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/geometry.h"
#include "engine/ui/oriented.h"

namespace engine {

/// A node's rectangle on the interface, `rect` in data. The node's position is the rectangle's pivot, and either may
/// be moved: the other follows. Under a screen canvas, world units are screen pixels from the bottom left.
class RectTransform final : public Component {
public:
    /// A node without a rectangle is given one that fills its parent.
    static RectTransform& Of(Node& node);

    void Describe(Fields& fields) override;

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    /// The size beyond the distance between the anchors.
    Vec2 sizeDelta() const { return pose().sizeDelta; }
    Vec2 anchorMin() const { return pose().anchors.min; }
    Vec2 anchorMax() const { return pose().anchors.max; }
    Vec2 pivot() const { return pose().pivot; }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// In canvas units, whatever the anchors.
    Vec2 size() const;
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);

    /// In the node's own space, where the pivot is the origin.
    Rect localRect() const { return {-pivot() * size(), (1.f - pivot()) * size()}; }
    /// The upright box around the rectangle, in world units.
    Rect worldRect() const;
    bool Contains(Vec2 screenPoint) const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    /// Null at the top of an interface tree.
    RectTransform* parent() const;

    /// Tweens of the anchored position and the size delta. The node is their target, as for those in motions.h.
    Tween Move(Vec2 anchoredPosition, float seconds);
    Tween MoveX(float x, float seconds);
    Tween MoveY(float y, float seconds);
    Tween Resize(Vec2 sizeDelta, float seconds);

    // For layouts.
    /// The size that data or code last asked for; 0 on an axis that is left to the layout.
    Vec2 wantedSize() const { return pose().wantedSize; }
    float flex() const { return pose().flex; }
    bool ignoresLayout() const { return pose().ignoresLayout; }
    /// Takes up this part of the parent's local rectangle, anchored to its top left.
    void PlaceIn(const Rect& slot);

private:
    /// The rectangle as design data spells it.
    struct Placement {
        std::optional<Anchors> anchor;
        std::optional<Alignment> pivot;
        Vec2 position{0};
        Vec2 size{0};
        std::optional<float> width;
        std::optional<float> height;
        Edges margin;
        std::optional<float> scale;
        std::optional<float> angle;
        float flex = 0;
        bool centerPivot = false;
        bool ignoreLayout = false;

        void Describe(Fields& fields);
    };

    struct Pose {
        Anchors anchors;
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{0};
        Vec2 wantedSize{0};
        float flex = 0;
        bool ignoresLayout = false;
    };

    void AfterLoad() override;
    void OnCreate() override;
    void OnParentChanged() override;

    static Pose PoseOf(const Placement& placement);
    Pose& pose() const;
    void ApplyTurnAndScale(const Placement& previous);
    void FollowOrientation();
    Vec2 AnchorPoint() const;
    void TakeNodePosition();
    void Refresh();

    Oriented<Placement> _placement;
    mutable std::optional<Pose> _pose;
    /// As of the last Refresh. A node found elsewhere than `_nodePosition` has been moved by someone else.
    std::optional<Rect> _localRect;
    Vec2 _size{0};
    Vec2 _nodePosition{0};
    bool _landscape = false;
};

}  // namespace engine
