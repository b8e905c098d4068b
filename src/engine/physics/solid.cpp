/*
 * Ties a Bullet body and its shape to the lifetime of one object, which joins the world when built
 * and leaves it when destroyed. Bullet holds pointers to the body, the shape and this object, so
 * none may change address.
 */
#include "engine/physics/solid.h"

namespace engine {
namespace {

constexpr float kLeastHalfSize = 0.01f;

using Shape = std::variant<btSphereShape, btBoxShape>;

Shape MakeShape(const Volume& volume) {
    // A flat box with a half size of 0 gets 0.01 there.
    const Vec3 halfSize = glm::max(volume.halfSize, kLeastHalfSize);
    if (volume.kind == Volume::Kind::Sphere) return btSphereShape(halfSize.x);
    return btBoxShape(ToBullet(halfSize));
}

btConvexShape& ShapeOf(Shape& shape) {
    return std::visit([](auto& kind) -> btConvexShape& { return kind; }, shape);
}

btVector3 Inertia(const btConvexShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

}  // namespace

Solid::Solid(btDiscreteDynamicsWorld& world, const Volume& volume, const Setup& setup)
    : _world(world),
      _setup(setup),
      _halfSize(volume.halfSize),
      _shape(MakeShape(volume)),
      _body(setup.mass, nullptr, &ShapeOf(_shape), Inertia(ShapeOf(_shape), setup.mass)) {
    _body.setCenterOfMassTransform(ToBullet(volume.center, volume.rotation));
    _body.setFriction(setup.friction);
    _body.setUserPointer(this);
    // Bullet would put a slow body to sleep and stop moving it.
    if (setup.mass > 0) _body.setActivationState(DISABLE_DEACTIVATION);
    _world.addRigidBody(&_body, setup.kind, setup.meets);
}

Solid::~Solid() {
    _world.removeRigidBody(&_body);
}

void Solid::Place(const Volume& volume) {
    if (volume.halfSize != _halfSize) {
        _halfSize = volume.halfSize;
        _shape = MakeShape(volume);
        _body.setCollisionShape(&ShapeOf(_shape));
        // Inertia depends on the shape, so it is worked out again.
        if (_setup.mass > 0) _body.setMassProps(_setup.mass, Inertia(ShapeOf(_shape), _setup.mass));
    }
    _body.setCenterOfMassTransform(ToBullet(volume.center, volume.rotation));
    // The world is set not to refresh the bounds of inactive bodies, so without this a moved
    // obstacle would be looked for at its old place.
    _world.updateSingleAabb(&_body);
}

bool Solid::Meets(const Solid& other) const {
    // One direction only; the pair filter asks both solids.
    if ((_setup.meets & other._setup.kind) == 0) return false;
    return !_setup.ignored || std::ranges::count(*_setup.ignored, other._setup.collider) == 0;
}

}  // namespace engine
