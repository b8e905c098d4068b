/*
 * Advances Bullet's world by one fixed step and reports the contacts that began in it. Step first
 * notes where the opening is, then lets each body choose its support and hand over its motion,
 * because the obstacles, the rim and the need to simulate at all depend on those choices. Bodies
 * read their results back afterwards. Obstacles and touching pairs are kept from step to step, so
 * a solid is reused while its collider stays near and a lasting contact is reported once.
 */
#include "engine/physics/dynamics.h"

#include <ranges>

#include "engine/base/time.h"
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

/// The share of a deep overlap that one step undoes. At Bullet's 0.2, a fast rim passes through what it hits.
constexpr float kOverlapRecovery = 0.8f;
constexpr float kObstacleFriction = 0.5f;
// Bullet keeps contact points for shapes that are still slightly apart, with a positive distance;
// up to this gap they count as touching.
constexpr float kContactGap = 0.02f;

bool IsInContact(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= kContactGap) return true;
    }
    return false;
}

}  // namespace

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Solid& first = Solid::Of(static_cast<btCollisionObject*>(a->m_clientObject));
    const Solid& second = Solid::Of(static_cast<btCollisionObject*>(b->m_clientObject));
    // Both sides must agree, since masks and ignore lists are one-sided. A body on the floor meets
    // 1 | 4 | 8 = 13, so a rim block, kind 2, is refused although the block itself meets bodies.
    return first.Meets(second) && second.Meets(first);
}

Dynamics& Dynamics::Get() {
    // Never destroyed, since bodies may be the last to go at exit.
    static Dynamics& dynamics = *new Dynamics;
    return dynamics;
}

Dynamics::Dynamics() {
    _world.setGravity({0, 0, 0});  // each body applies its own
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_erp2 = kOverlapRecovery;
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
}

void Dynamics::Add(RigidBody& body) {
    _bodies.push_back(std::make_unique<MovingBody>(body, _world));
}

void Dynamics::Remove(const RigidBody& body) {
    std::erase_if(_bodies, [&](const auto& moving) { return &moving->owner() == &body; });
}

MovingBody* Dynamics::Find(const RigidBody& body) const {
    const auto found = std::ranges::find(_bodies, &body, [](const auto& moving) { return &moving->owner(); });
    return found == _bodies.end() ? nullptr : found->get();
}

std::vector<Dynamics::Collision> Dynamics::Step() {
    _ground.FollowOpening();
    for (const auto& body : _bodies) body->BeforeStep(_ground.opening());
    GatherObstacles();

    using enum MovingBody::Support;
    const auto supports = _bodies | std::views::transform(&MovingBody::support);
    // Rim is chosen only when there is an opening, which PlaceRim dereferences.
    if (std::ranges::count(supports, Rim) > 0) _ground.PlaceRim();
    // With 0 substeps Bullet advances once by exactly the time given. Anchored bodies have no
    // solid, so there is nothing to simulate if all are anchored.
    if (std::ranges::count(supports, Anchored) < std::ssize(_bodies)) _world.stepSimulation(Time::kPhysicsStep, 0);

    for (const auto& body : _bodies) body->AfterStep();
    return TakeNewCollisions();
}

void Dynamics::GatherObstacles() {
    std::vector<const Collider*> simulated;
    for (const auto& body : _bodies) {
        // An anchored body is left out of this list, so its collider can become an obstacle to the
        // others.
        if (body->support() != MovingBody::Support::Anchored) simulated.push_back(body->collider());
    }

    std::map<int, Collider*> needed;
    for (const auto& body : _bodies) {
        if (!body->MeetsSolids()) continue;
        for (Collider* near : ColliderIndex::Get().SolidsNear(body->Sweep())) {
            if (std::ranges::count(simulated, near) > 0 || near->node().IsWithin(body->owner().node())) continue;
            needed.emplace(near->handle().id(), near);
        }
    }

    std::erase_if(_obstacles, [&](const auto& entry) { return !needed.contains(entry.first); });
    for (const auto& [id, collider] : needed) {
        const Volume& volume = ColliderIndex::VolumeOf(*collider);
        const Solid::Setup setup{.kind = kObstacleSolid, .friction = kObstacleFriction, .collider = collider};
        // A solid is built only for a new id, but Place runs for kept ones too, so they follow
        // their colliders.
        _obstacles.try_emplace(id, _world, volume, setup).first->second.Place(volume);
    }
}

std::vector<Dynamics::Collision> Dynamics::TakeNewCollisions() {
    std::vector<Collision> begun;
    std::set<std::pair<int, int>> touching;
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        if (!IsInContact(manifold)) continue;

        Collision collision{Solid::Of(manifold.getBody0()).setup().collider,
                            Solid::Of(manifold.getBody1()).setup().collider};
        // The larger id goes first, so a pair has one key whichever way round Bullet gives it, and
        // the ground ends up as `other`: 0 and 7 become (7, 0). A body that touches two rim blocks
        // gives that key twice and is reported once.
        if (collision.collider.handle().id() < collision.other.handle().id()) {
            std::swap(collision.collider, collision.other);
        }
        const std::pair key(collision.collider.handle().id(), collision.other.handle().id());
        if (touching.insert(key).second && !_touching.contains(key)) begun.push_back(collision);
    }
    _touching = std::move(touching);
    return begun;
}

}  // namespace engine
