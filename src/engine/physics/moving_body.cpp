/*
 * Carries one dynamic body through each step, between its node and its Bullet solid. BeforeStep
 * adopts moves made by other code, rereads the volume, chooses a support and loads the solid;
 * AfterStep reads the result back. Between steps the node may stand at a blended pose, so
 * RestorePose has to return it to the true one before a step's code looks at it. A node that
 * differs from `_shown` has been moved from outside.
 */
#include "engine/physics/moving_body.h"

#include "engine/base/time.h"
#include "engine/physics/collider_index.h"

namespace engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
/// Surfaces this close, or this far into each other, merely touch.
constexpr float kTouching = 0.1f;
/// Code that moves a body less than this adds to its motion; a longer move puts it exactly there.
constexpr float kLongestNudge = 1;

// Catching. Depths and speeds are in diameters of the opening.
constexpr float kPatienceSeconds = 0.2f;
constexpr float kStalledSpeed = 0.15f;
constexpr float kDippedDepth = 0.1f;
constexpr float kSkimmedDepth = 0.01f;
constexpr float kLookAheadSeconds = 0.06f;
constexpr float kFastestFall = 10;
/// Per second, of the distance to the opening's axis.
constexpr float kCentring = 5;
/// Radians a second.
constexpr float kTippingSpin = 3;

}  // namespace

MovingBody::MovingBody(RigidBody& owner, btDiscreteDynamicsWorld& world)
    : _owner(owner),
      _world(world),
      _collider(owner.node().Get<Collider>()),
      _force(owner.node().Get<ConstantForce>()),
      _previous(NodePose()),
      _current(_previous),
      _shown(_previous),
      _upright(_previous.rotation) {
    ReadVolume();
    // A body that wakes with its bottom at -0.3 takes that as its ground level, so its depth
    // starts at 0 and it isn't taken for one that is sinking.
    _groundLevel = std::min(0.f, _volume.Bottom());
}

Volume MovingBody::Sweep() const {
    return _volume.Grown(glm::length(_velocity) * kStep + kTouching);
}

void MovingBody::RestorePose() {
    AdoptOutsideMove();
    Show(_current);
    _previous = _current;
}

void MovingBody::BeforeStep(const std::optional<Opening>& opening) {
    AdoptOutsideMove();
    ReadVolume();
    // Once only, and before SetSupport builds the first solid, which is given a pointer to this
    // list.
    if (!std::exchange(_stepped, true)) IgnoreWhatItStandsIn();

    // Until SetSupport runs, `_support` still holds the last step's choice. That is how TipInto
    // runs only on the step that catches the body, and how StandOnGround knows that it was in an
    // opening.
    const Support support = ChooseSupport(opening);
    if (support == Support::Swallowed) {
        if (_support != support) TipInto(*opening);
        CarryAlong(*opening);
    } else if (support != Support::Rim && support != Support::Nothing) {
        StandOnGround();
    }
    SetSupport(support);
    if (!_solid) return;

    _solid->Place(_volume);
    _solid->body().setLinearVelocity(ToBullet(_velocity));
    _solid->body().setAngularVelocity(ToBullet(_spin));
    _solid->body().applyCentralForce(ToBullet(Force()));
}

void MovingBody::AfterStep() {
    if (!_solid) return;
    const btRigidBody& body = _solid->body();
    // The node's offset in the volume's own frame, taken before the volume is overwritten. With
    // the node 1 below the center, it is (0, -1, 0); after a quarter turn about Z the node belongs
    // at (1, 0, 0) from the new center.
    const Vec3 centerToNode = glm::conjugate(_volume.rotation) * (_current.position - _volume.center);
    _volume.center = FromBullet(body.getCenterOfMassPosition());
    _volume.rotation = glm::normalize(FromBullet(body.getOrientation()));
    _velocity = FromBullet(body.getLinearVelocity());
    _spin = FromBullet(body.getAngularVelocity());

    _current = {_volume.center + _volume.rotation * centerToNode, _volume.rotation};
    Show(_current);
}

void MovingBody::ShowBetweenSteps(float blend) {
    AdoptOutsideMove();
    if (_previous == _current) return;
    Show({Lerp(_previous.position, _current.position, blend), Slerp(_previous.rotation, _current.rotation, blend)});
}

void MovingBody::Settle() {
    // The node may be at a blended pose. If other code has moved it since, that place is kept
    // instead.
    if (NodePose() == _shown) Show(_current);
    _current = _shown = NodePose();
    ReadVolume();
    // Also while its node is being switched off, when the collider is no longer live.
    if (_collider && _collider->enabled() && !_collider->isTrigger()) StandOnGround();
}

void MovingBody::Show(const Pose& pose) {
    if (pose == _shown) return;
    _owner.node().SetPosition(pose.position);
    _owner.node().SetRotation(pose.rotation);
    _shown = NodePose();
}

void MovingBody::AdoptOutsideMove() {
    const Pose now = NodePose();
    if (now == _shown) return;

    const Vec3 shift = now.position - _shown.position;
    const Quat turn = now.rotation * glm::conjugate(_shown.rotation);
    // Both poses change, so blending doesn't sweep the node across the move: a shift of 0.5 is
    // added to each, while one of 3 sets both to the node's pose. The velocity is kept either way.
    for (Pose* pose : {&_previous, &_current}) {
        const bool nudged = glm::length(shift) < kLongestNudge;
        *pose = nudged ? Pose{pose->position + shift, glm::normalize(turn * pose->rotation)} : now;
    }
    _shown = now;
}

void MovingBody::ReadVolume() {
    _volume = _collider ? _collider->WorldVolume()
                        : Volume{Volume::Kind::Sphere, _current.position, _current.rotation, Vec3(kTouching)};
}

/// Props are often placed into one another, a bench under a tree's crown; they must not burst apart on waking.
void MovingBody::IgnoreWhatItStandsIn() {
    // Shrunk, so that neighbours which merely touch stay solid to it. The list is not cleared
    // later: what is found here is passed through for as long as this object lives.
    const Volume core = _volume.Grown(-kTouching);
    for (Collider* other : ColliderIndex::Get().SolidsNear(core)) {
        if (other != collider() && core.Overlaps(ColliderIndex::VolumeOf(*other))) _ignored.emplace_back(other);
    }
}

bool MovingBody::IsSolid() const {
    return _collider && _collider->IsLive() && !_collider->isTrigger();
}

/// A body that is more than dented into the ground has lost the opening that it was in.
void MovingBody::StandOnGround() {
    const bool wasInOpening = _support == Support::Rim || _support == Support::Swallowed;
    if (!wasInOpening || Depth() <= kTouching) return;

    // Turned upright first and measured again, since turning changes how low the body reaches;
    // only then does Depth give the right lift.
    Show({_current.position, _upright});
    ReadVolume();
    _previous = _current = {_current.position + kUp * Depth(), _upright};
    Show(_current);
    ReadVolume();
    _velocity = _spin = Vec3(0);
}

MovingBody::Support MovingBody::ChooseSupport(const std::optional<Opening>& opening) {
    if (!IsSolid()) return Support::Nothing;
    // Choosing the floor for a body whose opening has gone makes StandOnGround bring it back up.
    if (!opening || (opening->isNew && _support == Support::Swallowed)) return Support::Floor;
    if (_support == Support::Swallowed) return Support::Swallowed;

    if (_volume.Footprint() >= opening->diameter) {
        // An anchored body gets no gravity, so it stays anchored until code moves it or gives it
        // more speed than this.
        const bool standing = std::abs(Depth()) <= kTouching && glm::length(_velocity) <= kTouching;
        return standing ? Support::Anchored : Support::Floor;
    }
    const Vec3 reach = _volume.Reach();
    // Level distance from the opening's axis to the near side of a circle around the body. With
    // the center 3 away and a reach of 0.3 by 0.4, the gap is 2.5, so an opening of radius 2
    // leaves the body on the floor.
    const float gap = glm::length(opening->OffsetFrom(_volume.center)) - std::hypot(reach.x, reach.z);
    if (gap > opening->radius()) return Support::Floor;
    return IsCaughtBy(*opening) ? Support::Swallowed : Support::Rim;
}

/// Left to the rim alone, some bodies jam across a standing opening and most skim over a small fast one.
bool MovingBody::IsCaughtBy(const Opening& opening) {
    const Vec3 offset = opening.OffsetFrom(_volume.center);
    const bool over = glm::length(offset) < opening.radius();
    const bool stalled = over && glm::length(_velocity) < kStalledSpeed * opening.diameter;
    // Each timer starts again from 0 as soon as its condition fails, so only an unbroken stretch
    // counts.
    _stalledSeconds = stalled ? _stalledSeconds + kStep : 0;
    _dippedSeconds = Depth() > kDippedDepth * opening.diameter ? _dippedSeconds + kStep : 0;
    if (std::max(_stalledSeconds, _dippedSeconds) >= kPatienceSeconds) return true;

    // The offset points from the body to the axis, so a positive product means that the opening is
    // moving away from the body.
    const bool passing = glm::dot(offset, opening.velocity) > 0;
    // With a radius of 1, an offset of 0.5, the opening leaving at 5 and a footprint of 0.6, this
    // is 0.5 + 0.3 + 0.3 = 1.1: the rim is about to reach the body.
    const float reach = glm::length(offset + opening.velocity * kLookAheadSeconds) + _volume.Footprint() / 2;
    const bool aboutToBeHit = passing && reach > opening.radius() && Depth() > kSkimmedDepth * opening.diameter;
    return over && (_volume.center.y < 0 || aboutToBeHit);
}

void MovingBody::SetSupport(Support support) {
    // A solid's kinds are fixed when it is built, so a new support needs a new solid, while an
    // unchanged one keeps it.
    if (support == std::exchange(_support, support)) return;
    _solid.reset();
    if (support == Support::Anchored) return;

    const int ground = support == Support::Rim ? kRimSolid : kFloorSolid;
    // MeetsSolids already sees the new support. A swallowed body gets 0: Bullet still moves it,
    // but it meets nothing.
    const int meets = MeetsSolids() ? ground | kObstacleSolid | kBodySolid : 0;
    _solid.emplace(_world, _volume,
                   Solid::Setup{kBodySolid, meets, _owner.friction(), _owner.mass(), _collider, &_ignored});
}

void MovingBody::TipInto(const Opening& opening) {
    if (glm::length(_spin) >= kTippingSpin) return;
    // A body that already spins faster than 1 keeps its axis. Otherwise this axis leans its top
    // towards the middle of the opening.
    const Vec3 axis = glm::length(_spin) > 1 ? _spin : glm::cross(kUp, opening.OffsetFrom(_volume.center));
    _spin = Normalized(axis) * kTippingSpin;
}

void MovingBody::CarryAlong(const Opening& opening) {
    const float fall = std::clamp(_velocity.y, -kFastestFall * opening.diameter, 0.f);
    // Level speed is replaced, not added to: a body 0.2 off the axis moves with the opening and
    // closes in at 1 a second. Only falling speed survives, up to 10 diameters a second.
    _velocity = opening.velocity + opening.OffsetFrom(_volume.center) * kCentring + kUp * fall;
}

Vec3 MovingBody::Force() const {
    // The world's own gravity is zero, so weight comes from here.
    const Vec3 weight = _owner.useGravity() ? -kUp * (Physics::kGravity * _owner.mass()) : Vec3(0);
    return _force && _force->enabled() ? weight + _force->force() : weight;
}

}  // namespace engine
