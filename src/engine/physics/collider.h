#pragma once

#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

struct btDbvtNode;

namespace engine {

class Collider;
class RigidBody;

/// Implemented by a component that wants to hear of contacts: those of the colliders on its node and, when its node
/// has a RigidBody, of those below it. Each contact is told once, when it begins, at the end of a physics step.
class ContactListener {
public:
    /// One of the two is a trigger. Neither needs a body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// A dynamic body has hit something solid. `other` is null for the ground.
    virtual void OnCollisionEnter(Collider* /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// A volume that follows its node's pose and scale: solid, or a trigger that only reports what enters it.
/// While it does not move it costs nothing. Disabling it forgets its contacts.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// In the world, as of now.
    virtual Volume WorldVolume() const = 0;
    /// The body on this node or the nearest above it, if any.
    RigidBody* body() const;

protected:
    void MarkChanged();
    Vec3 center() const { return _center; }

private:
    friend class ColliderIndex;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }

    Vec3 _center{0};
    bool _isTrigger = false;

    // Kept by the index.
    Volume _volume;
    btDbvtNode* _leaf = nullptr;
    std::vector<Collider*> _touching;
    bool _stale = false;
    bool _unchecked = false;
};

/// Without a `size` in its data it wraps the first model on its node or below, and `center` counts from there.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    /// In the node's own units. Resizing keeps the middle in place.
    Vec3 size() const { return box().size; }
    void SetSize(Vec3 size);
    Volume WorldVolume() const override;

private:
    struct Box {
        Vec3 middle{0};
        Vec3 size{1};
    };

    Box& box() const;

    std::optional<Vec3> _size;
    mutable std::optional<Box> _box;
};

/// Scaled by the largest of its node's three scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return _radius; }
    void SetRadius(float radius);
    Volume WorldVolume() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
