#pragma once

#include <map>
#include <set>

#include "engine/physics/moving_body.h"

namespace engine {

/// Bullet's world. It holds only the ground, the dynamic bodies and, for as long as one of those is near, the
/// colliders that stand in their way.
class Dynamics {
public:
    /// `other` is unset for the ground.
    struct Collision {
        Ref<Collider> collider;
        Ref<Collider> other;
    };

    static Dynamics& Get();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    /// Null unless the body is dynamic and live.
    MovingBody* Find(const RigidBody& body) const;
    const std::vector<std::unique_ptr<MovingBody>>& bodies() const { return _bodies; }

    /// Returns the collisions that began.
    std::vector<Collision> Step();

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    Dynamics();
    void GatherObstacles();
    std::vector<Collision> TakeNewCollisions();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    Ground _ground{_world};
    std::vector<std::unique_ptr<MovingBody>> _bodies;
    /// These two go by the ids of colliders' handles; the ground is 0.
    std::map<int, Solid> _obstacles;
    std::set<std::pair<int, int>> _touching;
};

}  // namespace engine
