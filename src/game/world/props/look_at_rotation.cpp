/*
 * Turns a prop towards the player's hole after a touch, and puts it back for the next match. A
 * touch arrives either from the trigger callback or from FeelBots, and both end in Turn, which
 * starts FacePlayer and switches the sphere off. The disabled sphere also keeps FeelBots from
 * testing until PostResetActor enables it again.
 */
#include "game/world/props/look_at_rotation.h"

#include <algorithm>

#include "engine/base/time.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

constexpr float kStartPoseDegrees = 0.5f;
constexpr float kFeelSeconds = 0.25f;

}  // namespace

ENGINE_COMPONENT(LookAtRotation);

void LookAtRotation::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.node().tag();
    if (tag == "Player" || tag == "enemy") Turn();
}

void LookAtRotation::Turn() {
    // A second FacePlayer beside the first would add its own rotation in each frame and double the
    // turning speed.
    if (!_facing.IsRunning()) _facing = StartRoutine(FacePlayer());
    if (_sphereCollider) _sphereCollider->SetEnabled(false);
}

void LookAtRotation::PostResetActor() {
    node().SetLocalRotation(_startRotation);
    if (_sphereCollider) _sphereCollider->SetEnabled(true);
}

bool LookAtRotation::IsInStartPose() const {
    return engine::Angle(node().localRotation(), _startRotation) < kStartPoseDegrees;
}

void LookAtRotation::OnEnable() {
    node().SetLocalRotation(_startRotation);
    // FeelBots never ends by itself, so a repeated enable must not start another. It runs only
    // where there is a sphere, which is why IsTouchedByBot can use the sphere unchecked.
    if (_sphereCollider && !_feeling.IsRunning()) _feeling = StartRoutine(FeelBots());
}

bool LookAtRotation::IsTouchedByBot() const {
    const engine::Volume reach = _sphereCollider->WorldVolume();
    return std::ranges::any_of(LocalInformation::enemies, [&](const engine::Ref<Enemy>& bot) {
        if (!bot || !bot->isAlive()) return false;
        const auto* contact = bot->node().Get<engine::SphereCollider>();
        return contact && reach.Overlaps(contact->WorldVolume());
    });
}

void LookAtRotation::OnCreate() {
    _sphereCollider = node().Get<engine::SphereCollider>();
    _startRotation = node().localRotation();
}

engine::Routine LookAtRotation::FacePlayer() {
    while (true) {
        if (!LocalInformation::player) {
            // The wait also yields: a bare continue would loop without ever giving the frame back.
            co_await engine::Seconds(1);
            continue;
        }
        const engine::Vec3 way = LocalInformation::player->node().position() - node().position();
        // The height difference is dropped, so the prop turns about the vertical axis and does not
        // tip towards the hole.
        const engine::Quat facing = engine::LookRotation({way.x, 0, way.z});
        // At the default 20 degrees a second, a frame of 0.02 seconds turns it by at most 0.4
        // degrees.
        node().SetRotation(engine::RotateTowards(node().rotation(), facing, _speed * engine::Time::delta()));
        co_await engine::EndOfFrame();
    }
}

engine::Routine LookAtRotation::FeelBots() {
    while (true) {
        co_await engine::Seconds(kFeelSeconds);
        if (_sphereCollider->enabled() && IsTouchedByBot()) Turn();
    }
}

}  // namespace nebrix
