/*
 * Turns a collider's settings and its node's pose into a world volume, and tells ColliderIndex
 * when that volume is out of date. Changes to a live collider only mark it stale; the index asks
 * for WorldVolume at its next Refresh, so several changes in between cost one update.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model_renderer.h"

namespace engine {
namespace {

/// By local poses alone, so that it holds while the node is scaled to nothing.
Mat4 MatrixWithin(const Node& node, const Node& ancestor) {
    if (&node == &ancestor) return Mat4(1);
    const Mat4 placed = glm::translate(Mat4(1), node.localPosition()) * glm::mat4_cast(node.localRotation());
    // Climbs parent by parent, so `ancestor` must be the node itself or lie above it.
    return MatrixWithin(*node.parent(), ancestor) * glm::scale(placed, node.localScale());
}

}  // namespace

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);

void Collider::Describe(Fields& fields) {
    fields.Optional("center", _center);
    fields.Optional("isTrigger", _isTrigger);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    // Must come before the flag changes, because the index picks the tree by isTrigger() and would
    // otherwise remove the leaf from the wrong one. MarkChanged then enters the collider in the
    // other tree.
    if (IsLive()) ColliderIndex::Get().Remove(*this);
    _isTrigger = trigger;
    MarkChanged();
}

RigidBody* Collider::body() const {
    return node().GetInParents<RigidBody>();
}

void Collider::MarkChanged() {
    if (IsLive()) ColliderIndex::Get().MarkStale(*this);
}

void Collider::OnEnable() {
    ColliderIndex::Get().MarkStale(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Get().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("size", _size).Range(0);
    Collider::Describe(fields);
}

void BoxCollider::SetSize(Vec3 size) {
    // Going through box() settles the middle first, so a box fitted to a model keeps its place.
    box().size = size;
    MarkChanged();
}

Volume BoxCollider::WorldVolume() const {
    // The volume takes half sizes, and abs allows for mirrored nodes: a size of 2 at scale -3
    // gives 3.
    return {Volume::Kind::Box, node().ToWorld(center() + box().middle), node().rotation(),
            glm::abs(node().worldScale()) * box().size / 2.f};
}

BoxCollider::Box& BoxCollider::box() const {
    // Worked out at first use and then kept. A size from the data wins, then the model's bounds,
    // and with neither it is a unit cube.
    if (_box) return *_box;
    const auto* model = _size ? nullptr : node().GetInChildren<ModelRenderer>(Search::IncludeInactive);
    if (!model) return _box.emplace(Box{Vec3(0), _size.value_or(Vec3(1))});

    const Bounds bounds = model->localBounds().Transformed(MatrixWithin(model->node(), node()));
    return _box.emplace(Box{bounds.center(), bounds.size()});
}

void SphereCollider::Describe(Fields& fields) {
    fields.Optional("radius", _radius).Range(0);
    Collider::Describe(fields);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node().worldScale());
    return {Volume::Kind::Sphere, node().ToWorld(center()), node().rotation(),
            Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace engine
