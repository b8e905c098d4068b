#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// Finds live colliders by place, and keeps track of which touch a trigger. All its work follows from changes.
class ColliderIndex {
public:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static ColliderIndex& Get();
    /// As of the last Refresh.
    static const Volume& VolumeOf(const Collider& collider) { return collider._volume; }

    /// Enters the collider, or its new volume, at the next Refresh.
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    void Refresh();

    /// The solid colliders whose upright boxes meet this one's. The list lasts until the next call.
    const std::vector<Collider*>& SolidsNear(const Volume& volume);
    std::vector<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) const;
    /// The pairs with a trigger that have come to overlap since the last call.
    std::vector<Pair> TakeNewOverlaps();

private:
    btDbvt& TreeOf(const Collider& collider) { return collider.isTrigger() ? _triggers : _solids; }
    void CheckOverlaps(Collider& collider, std::vector<Pair>& begun);

    btDbvt _solids;
    btDbvt _triggers;
    std::vector<Ref<Collider>> _stale;
    /// Moved since their overlaps were last looked at.
    std::vector<Ref<Collider>> _unchecked;
    std::vector<Collider*> _found;
};

}  // namespace engine
