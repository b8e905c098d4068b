#pragma once

#include <optional>
#include <vector>

#include "engine/physics/ground.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// The state of a RigidBody while it is dynamic, and its way into an opening.
class MovingBody {
public:
    enum class Support {
        /// Too big for the opening and standing still: it is an obstacle to others, and is not simulated.
        Anchored,
        Floor,
        Rim,
        /// The opening has it: it meets nothing solid, and is carried along.
        Swallowed,
        /// It has no solid collider.
        Nothing,
    };

    MovingBody(RigidBody& owner, btDiscreteDynamicsWorld& world);

    RigidBody& owner() const { return _owner; }
    Collider* collider() const { return _collider.get(); }
    Support support() const { return _support; }
    bool MeetsSolids() const { return _support == Support::Floor || _support == Support::Rim; }
    /// Everywhere that it can get to in this step.
    Volume Sweep() const;

    Vec3 velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    // One step, in order.
    void RestorePose();
    void BeforeStep(const std::optional<Opening>& opening);
    void AfterStep();

    void ShowBetweenSteps(float blend);
    /// Leaves the node at its true pose, and out of the ground.
    void Settle();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    Pose NodePose() const { return {_owner.node().position(), _owner.node().rotation()}; }
    void Show(const Pose& pose);
    void AdoptOutsideMove();
    void ReadVolume();
    void IgnoreWhatItStandsIn();

    bool IsSolid() const;
    /// How far its lowest point is below the ground, or below where that was when it woke.
    float Depth() const { return _groundLevel - _volume.Bottom(); }
    void StandOnGround();
    Support ChooseSupport(const std::optional<Opening>& opening);
    bool IsCaughtBy(const Opening& opening);
    void SetSupport(Support support);
    void TipInto(const Opening& opening);
    void CarryAlong(const Opening& opening);
    Vec3 Force() const;

    RigidBody& _owner;
    btDiscreteDynamicsWorld& _world;
    Ref<Collider> _collider;
    Ref<ConstantForce> _force;
    std::vector<Ref<Collider>> _ignored;
    std::optional<Solid> _solid;
    Support _support = Support::Anchored;

    Volume _volume;
    Vec3 _velocity{0};
    Vec3 _spin{0};
    /// The node's true pose after the last two steps, and the one that it was last given.
    Pose _previous;
    Pose _current;
    Pose _shown;

    Quat _upright;
    float _groundLevel = 0;
    float _stalledSeconds = 0;
    float _dippedSeconds = 0;
    bool _stepped = false;
};

}  // namespace engine
