/*
 * Puts a physics step in order for the frame loop and tells listeners what began in it. BeginStep
 * restores true poses, Step simulates and then reports overlaps before collisions, and Interpolate
 * blends poses for drawing. The collider index is refreshed on both sides of the simulation, which
 * looks up obstacles in it and then moves bodies.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"

namespace engine {
namespace {

template <class Call>
void TellListenersOn(Node& node, const Call& call) {
    // By index: a listener may add components.
    for (size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        auto* listener = component.IsLive() ? dynamic_cast<ContactListener*>(&component) : nullptr;
        if (listener) Guard([&] { call(*listener); }, [&] { return node.Path(); });
    }
}

template <class Call>
void Tell(Collider& collider, const Call& call) {
    TellListenersOn(collider.node(), call);
    const RigidBody* body = collider.body();
    // A collider may sit on another node than its body; when they share one, its listeners must
    // not be told twice.
    if (body && &body->node() != &collider.node()) TellListenersOn(body->node(), call);
}

/// An earlier listener of the same step may have taken a collider out of play.
bool IsInPlay(const Ref<Collider>& collider) {
    return collider && collider->IsLive();
}

void TellOverlap(const Ref<Collider>& a, const Ref<Collider>& b) {
    if (!IsInPlay(a) || !IsInPlay(b)) return;
    Tell(*a, [&](ContactListener& listener) { listener.OnTriggerEnter(*b); });
    Tell(*b, [&](ContactListener& listener) { listener.OnTriggerEnter(*a); });
}

void TellCollision(const Ref<Collider>& collider, const Ref<Collider>& other) {
    // The ground has no collider, so when it comes first nobody is told; only the body's side
    // hears of that contact.
    if (IsInPlay(collider)) Tell(*collider, [&](ContactListener& listener) { listener.OnCollisionEnter(other.get()); });
}

}  // namespace

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    ColliderIndex::Get().Refresh();
    // Normalized, so `length` is a world distance: direction (0, 0, 5) with length 3 reaches 3,
    // not 15.
    return ColliderIndex::Get().Raycast(origin, Normalized(direction), length, layers);
}

void Physics::BeginStep() {
    for (const auto& body : Dynamics::Get().bodies()) body->RestorePose();
}

void Physics::Step() {
    ColliderIndex& index = ColliderIndex::Get();
    index.Refresh();
    const std::vector<Dynamics::Collision> collisions = Dynamics::Get().Step();
    index.Refresh();

    for (const auto& [a, b] : index.TakeNewOverlaps()) TellOverlap(a, b);
    for (const auto& [collider, other] : collisions) {
        // A pair is listed once, so each side is told in turn.
        TellCollision(collider, other);
        TellCollision(other, collider);
    }
}

void Physics::Interpolate() {
    for (const auto& body : Dynamics::Get().bodies()) body->ShowBetweenSteps(Time::physicsBlend());
}

}  // namespace engine
