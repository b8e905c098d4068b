/*
 * Works out where a rectangle lies from its anchors, pivot, margins and size, and keeps the node's
 * position in step. PoseOf turns the design data into a Pose, which setters, tweens and layouts
 * then change; Refresh writes the result to the node, caches the rectangle and passes a change on
 * to the children. Code may also move the node directly, so TakeNodePosition has to fold such a
 * move into the pose before a Refresh that should keep it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout/layout_controller.h"

namespace engine {

ENGINE_COMPONENT_AS(RectTransform, "rect");

namespace {

Tween MoveAlong(RectTransform& rect, int axis, float end, float seconds) {
    const auto get = [rect = Ref(rect), axis] { return rect->anchoredPosition()[axis]; };
    const auto set = [rect = Ref(rect), axis](float value) {
        // The other axis is read anew at every step, so a MoveX and a MoveY can run side by side.
        Vec2 position = rect->anchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::To(&rect.node(), get, set, end, seconds);
}

}  // namespace

RectTransform& Component::rect() const {
    // A missing rectangle is added on demand only where GetInParents finds one; otherwise the node
    // goes through Require.
    return node().GetInParents<RectTransform>() ? RectTransform::Of(node()) : node().Require<RectTransform>();
}

RectTransform& RectTransform::Of(Node& node) {
    RectTransform* rect = node.Get<RectTransform>();
    return rect ? *rect : node.Add<RectTransform>();
}

void RectTransform::Placement::Describe(Fields& fields) {
    fields.Optional("anchor", anchor);
    fields.Optional("pivot", pivot);
    fields.Optional("pos", position);
    fields.Optional("size", size).Range(0);
    fields.Optional("width", width).Range(0);
    fields.Optional("height", height).Range(0);
    fields.Optional("margin", margin);
    fields.Optional("scale", scale);
    fields.Optional("angle", angle);
    fields.Optional("flex", flex).Range(0);
    fields.Optional("centerPivot", centerPivot);
    fields.Optional("ignoreLayout", ignoreLayout);
}

void RectTransform::Describe(Fields& fields) {
    _placement.Describe(fields);
}

void RectTransform::AfterLoad() {
    _placement.ForLandscape();
}

void RectTransform::OnCreate() {
    _landscape = Screen::IsLandscape();
    ApplyTurnAndScale({});
    TakeNodePosition();
    Refresh();
    if (_placement.Differs()) Screen::onResized().Connect(this, &RectTransform::FollowOrientation);
}

void RectTransform::OnParentChanged() {
    TakeNodePosition();
    Refresh();
}

RectTransform::Pose RectTransform::PoseOf(const Placement& placement) {
    Pose pose{.flex = placement.flex, .ignoresLayout = placement.ignoreLayout};
    // `width` and `height` overrule `size` one by one: a size of 100 by 50 with a width of 80
    // wants 80 by 50.
    pose.wantedSize = {placement.width.value_or(placement.size.x), placement.height.value_or(placement.size.y)};
    pose.anchors = placement.anchor.value_or(Anchors());
    const Vec2 lowMargin(placement.margin.left, placement.margin.bottom);
    for (int axis = 0; axis < 2; ++axis) {
        float& min = pose.anchors.min[axis];
        float& max = pose.anchors.max[axis];
        // A sized axis without an anchor sits in the middle of its parent instead of keeping the
        // default anchors.
        if (!placement.anchor && pose.wantedSize[axis] > 0) min = max = 0.5f;
        const bool stretches = min != max;
        const bool onEdge = !stretches && (min == 0 || min == 1);
        // At an edge the pivot follows the anchor, which keeps the item inside: 100 wide at the
        // right edge, it covers -100 to 0 from there.
        const float pivot = placement.pivot ? placement.pivot->point[axis] : onEdge ? min : 0.5f;

        // `centerPivot` changes what the item turns and scales about, not where it lies. `lowEdge`
        // still uses the first pivot: in the example above it is -100, and the anchored position
        // becomes -100 + 50 = -50.
        pose.pivot[axis] = placement.centerPivot && !placement.pivot ? 0.5f : pivot;
        // Margins count only on a stretched axis. 10 on the left and 30 on the right give a
        // sizeDelta of -40 and, with a pivot of 0.5, an anchored position of 10 - 20 = -10.
        pose.sizeDelta[axis] = stretches ? -placement.margin.total()[axis] : pose.wantedSize[axis];
        const float lowEdge = stretches ? lowMargin[axis] : -pivot * pose.sizeDelta[axis];
        pose.anchoredPosition[axis] = placement.position[axis] + lowEdge + pose.pivot[axis] * pose.sizeDelta[axis];
    }
    return pose;
}

RectTransform::Pose& RectTransform::pose() const {
    if (!_pose) _pose = PoseOf(_placement.ForScreen());
    return *_pose;
}

void RectTransform::ApplyTurnAndScale(const Placement& previous) {
    const Placement placement = _placement.ForScreen();
    // The node is touched only if the old or the new placement names a scale. One that only the
    // old placement had goes back to 1, and an angle likewise to 0.
    if (placement.scale || previous.scale) node().SetLocalScale(Vec3(placement.scale.value_or(1)));
    if (placement.angle || previous.angle) node().SetLocalRotation(FromEuler({0, 0, placement.angle.value_or(0)}));
}

void RectTransform::FollowOrientation() {
    // A resize that keeps the orientation must not throw away what code has set in the pose.
    if (_landscape == Screen::IsLandscape()) return;
    // The placement being left is needed here, so `_landscape` is flipped only afterwards.
    ApplyTurnAndScale(_landscape ? _placement.ForLandscape() : _placement.portrait);
    _landscape = !_landscape;
    _pose.reset();
    Refresh();
    LayoutController::Invalidate(node());
}

RectTransform* RectTransform::parent() const {
    Node* above = node().parent();
    // Of adds a rectangle to a plain node in between, so the chain of parents has no gap.
    return above && above->GetInParents<RectTransform>() ? &Of(*above) : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* above = parent();
    // Between spread anchors the point is chosen by the pivot: anchors 0 and 1 with a pivot of 0.5
    // give the parent's middle.
    return above ? above->localRect().At(glm::mix(anchorMin(), anchorMax(), pivot())) : Vec2(0);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 position(node().localPosition());
    if (position == _nodePosition) return pose().anchoredPosition;
    // The node was moved directly. If Refresh had put it at 120 for an anchored 20 and it is now
    // at 125, the answer is 25. Before the first Refresh there is no such base, so the position is
    // measured from the anchor point.
    return _localRect ? pose().anchoredPosition + position - _nodePosition : position - AnchorPoint();
}

void RectTransform::TakeNodePosition() {
    // Must come before `_nodePosition` is updated, since anchoredPosition() finds a direct move by
    // comparing with the old value.
    pose().anchoredPosition = anchoredPosition();
    _nodePosition = node().localPosition();
}

void RectTransform::Refresh() {
    _nodePosition = AnchorPoint() + pose().anchoredPosition;
    const Vec3 position(_nodePosition, node().localPosition().z);
    if (position != node().localPosition()) node().SetLocalPosition(position);

    // While `_localRect` is set, size() returns the cached `_size`; emptying it makes the next
    // line compute the size afresh.
    const std::optional<Rect> before = std::exchange(_localRect, std::nullopt);
    _size = size();
    _localRect = localRect();
    // A mere move ends here: the children depend on this local rectangle, not on where the node
    // lies.
    if (_localRect == before) return;

    LayoutController::InvalidateInside(node());
    for (int i = 0; i < node().childCount(); ++i) {
        if (RectTransform* child = node().child(i).Get<RectTransform>()) {
            // Keeps a child's direct move, which its Refresh would otherwise overwrite.
            child->TakeNodePosition();
            child->Refresh();
        }
    }
}

Vec2 RectTransform::size() const {
    if (_localRect) return _size;
    const RectTransform* above = parent();
    // Anchors from 0 to 1 in a parent of 400 with a sizeDelta of -40 give 360.
    return (above ? above->size() : Vec2(0)) * (anchorMax() - anchorMin()) + sizeDelta();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    pose().anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == pose().sizeDelta) return;
    TakeNodePosition();
    const Vec2 change = sizeDelta - pose().sizeDelta;
    pose().sizeDelta = sizeDelta;
    Refresh();
    for (int axis = 0; axis < 2; ++axis) {
        // Only a changed axis becomes a wanted size, so setting the width leaves a height that
        // follows its content alone. It needs the `_size` that Refresh has just computed.
        if (change[axis] != 0) pose().wantedSize[axis] = _size[axis];
    }
    LayoutController::Invalidate(node());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    TakeNodePosition();
    pose().anchors = {min, max};
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    TakeNodePosition();
    pose().pivot = pivot;
    Refresh();
}

void RectTransform::SetSize(Vec2 size) {
    SetSize(Axis::Horizontal, size.x);
    SetSize(Axis::Vertical, size.y);
}

void RectTransform::SetSize(Axis axis, float length) {
    const int i = static_cast<int>(axis);
    const RectTransform* above = parent();
    Vec2 delta = sizeDelta();
    // The reverse of size(): a length of 360 across a parent of 400 gives -40.
    delta[i] = length - (above ? above->size()[i] * (anchorMax() - anchorMin())[i] : 0);
    SetSizeDelta(delta);
    // SetSizeDelta returns early when the delta is the same; the length still has to count as
    // wanted.
    pose().wantedSize[i] = length;
}

void RectTransform::PlaceIn(const Rect& slot) {
    constexpr Vec2 kTopLeft(0, 1);
    pose().anchors = {kTopLeft, kTopLeft};
    pose().sizeDelta = slot.size();
    // AnchorPoint() depends on the anchors, so they are set first. `wantedSize` stays untouched,
    // or the slot a layout hands out would be taken for the item's own wish in the next pass.
    pose().anchoredPosition = slot.At(pivot()) - AnchorPoint();
    Refresh();
}

Rect RectTransform::worldRect() const {
    const Rect local = localRect();
    // Starts inside out, so the first corner defines the box. For a turned node the result is the
    // upright box around it, larger than the rectangle itself.
    Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        box = box.Including(node().ToWorld(Vec3(local.At(corner), 0)));
    }
    return box;
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) const {
    // Solved in the plane, so that a depth scale of 0 does no harm.
    const Mat4& world = node().worldMatrix();
    return glm::inverse(glm::mat2(world)) * (screenPoint - Vec2(world[3]));
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    return localRect().Contains(ToLocal(screenPoint));
}

Tween RectTransform::Move(Vec2 position, float seconds) {
    const Ref self(this);
    return Tween::To(
        &node(), [self] { return self->anchoredPosition(); }, [self](Vec2 value) { self->SetAnchoredPosition(value); },
        position, seconds);
}

Tween RectTransform::MoveX(float x, float seconds) {
    return MoveAlong(*this, 0, x, seconds);
}

Tween RectTransform::MoveY(float y, float seconds) {
    return MoveAlong(*this, 1, y, seconds);
}

Tween RectTransform::Resize(Vec2 sizeDelta, float seconds) {
    const Ref self(this);
    // Each step goes through SetSizeDelta, so the layouts around the node are queued again as it
    // grows or shrinks.
    return Tween::To(
        &node(), [self] { return self->sizeDelta(); }, [self](Vec2 value) { self->SetSizeDelta(value); }, sizeDelta,
        seconds);
}

}  // namespace engine
