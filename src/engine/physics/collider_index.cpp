/*
 * Keeps solid colliders and triggers in two Bullet trees of upright boxes, and reports when
 * something comes to overlap a trigger. MarkStale queues a collider; Refresh computes its volume,
 * updates its leaf and queues it for TakeNewOverlaps. Queries and overlap checks thus see volumes
 * as of the last Refresh. The queues hold Refs, since a collider may be gone by the time they are
 * read, but the trees and touching lists hold bare pointers, so Remove must run before a collider
 * is destroyed.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/solid.h"

namespace engine {
namespace {

/// Room around a moving collider's entry, so that most moves leave the tree alone.
constexpr float kSlack = 0.5f;
/// A tree that gained this many entries at once, as at a scene load, is balanced afresh.
constexpr int kManyEntries = 100;

btDbvtVolume BoxAround(const Volume& volume) {
    return btDbvtVolume::FromCE(ToBullet(volume.center), ToBullet(volume.Reach()));
}

template <class Test>
void Collect(const btDbvtNode* node, const Test& passes, std::vector<Collider*>& found) {
    // A box that fails the test rules out its whole branch. What passes is only a candidate, as a
    // leaf's box can be larger than its collider.
    if (!node || !passes(node->volume)) return;
    if (node->isleaf()) return found.push_back(static_cast<Collider*>(node->data));
    Collect(node->childs[0], passes, found);
    Collect(node->childs[1], passes, found);
}

void CollectNear(const btDbvt& tree, const Volume& volume, std::vector<Collider*>& found) {
    const btDbvtVolume box = BoxAround(volume);
    Collect(
        tree.m_root, [&](const btDbvtVolume& other) { return Intersect(box, other); }, found);
}

/// A tree's shape is no order to rely on.
void SortByAge(std::vector<Collider*>& colliders) {
    std::ranges::sort(colliders, {}, [](const Collider* collider) { return collider->handle().id(); });
}

bool ShareBody(const Collider& a, const Collider& b) {
    const RigidBody* body = a.body();
    // Two colliders without a body do not count as sharing one, hence the null check.
    return &a.node() == &b.node() || (body && body == b.body());
}

}  // namespace

ColliderIndex& ColliderIndex::Get() {
    // Never destroyed, since colliders may be the last to go at exit.
    static ColliderIndex& index = *new ColliderIndex;
    return index;
}

void ColliderIndex::MarkStale(Collider& collider) {
    // The flag keeps a collider in the queue once, however often it moves before the next Refresh.
    if (!std::exchange(collider._stale, true)) _stale.emplace_back(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider._leaf) TreeOf(collider).remove(std::exchange(collider._leaf, nullptr));
    // Touching is recorded on both sides, so the others must forget this collider too, or they
    // would keep a dangling pointer.
    for (Collider* other : collider._touching) std::erase(other->_touching, &collider);
    collider._touching.clear();
}

void ColliderIndex::Refresh() {
    int entered = 0;
    for (const Ref<Collider>& ref : _stale) {
        Collider* collider = ref.get();
        if (!collider) continue;
        // Cleared even for a collider that is not live, so that enabling it later can queue it
        // again.
        collider->_stale = false;
        if (!collider->IsLive()) continue;

        collider->_volume = collider->WorldVolume();
        btDbvtVolume box = BoxAround(collider->_volume);
        if (collider->_leaf) {
            // Bullet leaves the tree alone while the new box fits inside the stored one, and
            // otherwise stores it grown by the slack. A stored span of -1.5 to 1.5 still holds a
            // box of half size 1 that moves to 0.4, which spans -0.6 to 1.4.
            TreeOf(*collider).update(collider->_leaf, box, kSlack);
        } else {
            collider->_leaf = TreeOf(*collider).insert(box, collider);
            ++entered;
        }
        if (!std::exchange(collider->_unchecked, true)) _unchecked.push_back(ref);
    }
    _stale.clear();

    constexpr int kSmallBranch = 8;
    if (entered >= kManyEntries) _solids.optimizeTopDown(kSmallBranch);
}

const std::vector<Collider*>& ColliderIndex::SolidsNear(const Volume& volume) {
    // CheckOverlaps uses this buffer too, so TakeNewOverlaps also overwrites a list returned from
    // here.
    _found.clear();
    CollectNear(_solids, volume, _found);
    SortByAge(_found);
    return _found;
}

std::vector<RayHit> ColliderIndex::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) const {
    const auto onRay = [&](const btDbvtVolume& box) {
        return EnterBox(origin - FromBullet(box.Center()), direction, FromBullet(box.Extents())).has_value();
    };
    std::vector<Collider*> candidates;
    Collect(_solids.m_root, onRay, candidates);
    Collect(_triggers.m_root, onRay, candidates);

    std::vector<RayHit> hits;
    for (Collider* collider : candidates) {
        if (!layers.Has(collider->node().layer())) continue;
        const std::optional<float> distance = collider->_volume.Raycast(origin, direction);
        if (distance && *distance <= length) hits.push_back({collider, origin + direction * *distance, *distance});
    }
    // Nearest first, with equal distances ordered by handle id so that the result does not depend
    // on the trees.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider.handle().id()); });
    return hits;
}

std::vector<ColliderIndex::Pair> ColliderIndex::TakeNewOverlaps() {
    std::vector<Pair> begun;
    for (const Ref<Collider>& ref : _unchecked) {
        Collider* collider = ref.get();
        if (!collider) continue;
        collider->_unchecked = false;
        // A collider removed since the last Refresh has no leaf and is passed over.
        if (collider->_leaf) CheckOverlaps(*collider, begun);
    }
    _unchecked.clear();
    return begun;
}

void ColliderIndex::CheckOverlaps(Collider& collider, std::vector<Pair>& begun) {
    // Parted pairs go first, so that meeting again later counts as new. Only the other side's list
    // is erased here, since erase_if is still walking this one.
    std::erase_if(collider._touching, [&](Collider* other) {
        const bool parted = !collider._volume.Overlaps(other->_volume);
        if (parted) std::erase(other->_touching, &collider);
        return parted;
    });

    _found.clear();
    CollectNear(_triggers, collider._volume, _found);
    // Solids are searched only for a trigger, so two solids never form a pair.
    if (collider.isTrigger()) CollectNear(_solids, collider._volume, _found);
    SortByAge(_found);
    for (Collider* other : _found) {
        // When both of a pair have moved, the second finds the first already in its list, and the
        // pair is reported once.
        if (other == &collider || std::ranges::count(collider._touching, other) > 0) continue;
        if (!collider._volume.Overlaps(other->_volume) || ShareBody(collider, *other)) continue;
        collider._touching.push_back(other);
        other->_touching.push_back(&collider);
        begun.emplace_back(collider, other);
    }
}

}  // namespace engine
