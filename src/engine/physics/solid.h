#pragma once

// Bullet and its conversions. For this folder alone: no header that game code includes may include it.

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "engine/physics/collider.h"

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// What a solid is to the others; each names the kinds that it meets.
enum SolidKind { kFloorSolid = 1, kRimSolid = 2, kObstacleSolid = 4, kBodySolid = 8 };

/// A box or sphere in Bullet's world, for as long as it exists. Without mass nothing moves it but Place.
class Solid {
public:
    struct Setup {
        SolidKind kind;
        int meets = kBodySolid;
        float friction = 1;
        float mass = 0;
        /// Unset for the ground.
        Ref<Collider> collider{};
        /// Colliders that it goes through. The list outlives the solid.
        const std::vector<Ref<Collider>>* ignored = nullptr;
    };

    Solid(btDiscreteDynamicsWorld& world, const Volume& volume, const Setup& setup);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    static const Solid& Of(const btCollisionObject* object) { return *static_cast<Solid*>(object->getUserPointer()); }

    /// Moves it without giving it a speed, so its friction drags nothing along.
    void Place(const Volume& volume);
    bool Meets(const Solid& other) const;

    const Setup& setup() const { return _setup; }
    btRigidBody& body() { return _body; }

private:
    btDiscreteDynamicsWorld& _world;
    Setup _setup;
    Vec3 _halfSize;
    /// Held in place, as the body is: the library's shapes free themselves through their own allocator.
    std::variant<btSphereShape, btBoxShape> _shape;
    btRigidBody _body;
};

}  // namespace engine
