/*
 * Counts the moving props of the scene by kind and puts the numbers into one JSON answer. Each
 * kind has a function that walks the scene afresh, and Props joins their results, so nothing is
 * remembered between calls. `props` answers once and `until props` waits for an expectation on the
 * same answer. `approach` uses two of these functions as feedback: their counts tell when to stop,
 * and their `nearestStill` tells where to steer.
 */
#include <algorithm>

#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/session.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/scene/lava_fireballs_velocity_correction.h"
#include "game/world/props/look_at_rotation.h"
#include "game/world/props/path_movement.h"
#include "game/world/props/shooting_vehicles.h"
#include "game/world/props/slerp_to_look_at.h"

namespace drive {
namespace {

using engine::Node;
using nebrix::ObjScore;

/// A driver this far from its route has left its road.
constexpr float kRoadHalfWidth = 4;
/// A watcher within this many degrees of the player's hole faces it.
constexpr float kFacingDegrees = 10;

/// Standing in the match, and not being tipped by a hole.
bool IsInPlay(const Node& node) {
    // A node without an ObjScore above it is not in play. One without a rigid body can still be,
    // but a body that is no longer kinematic has been handed to physics and rules it out.
    const auto* object = node.GetInParents<ObjScore>();
    const auto* body = node.GetInParents<engine::RigidBody>();
    return object && object->isActive() && (!body || body->isKinematic());
}

// PathMovement drives both vehicles and people. A mover with an Animator on its own node is left
// to Runners, so none is counted in both.
Json Drivers(Node& scene) {
    int count = 0;
    int offRoad = 0;
    for (nebrix::PathMovement* mover : scene.GetAllInChildren<nebrix::PathMovement>()) {
        if (mover->node().Get<engine::Animator>() || !IsInPlay(mover->node())) continue;
        ++count;
        // Exactly 4 away still counts as on the road.
        if (mover->DistanceFromRoute() > kRoadHalfWidth) ++offRoad;
    }
    return {{"count", count}, {"offRoad", offRoad}};
}

// Eaten tanks are inactive, so the search has to include inactive nodes or `eaten` would miss
// them. The flags add up as 0 or 1: of three tanks, two firing and one of those eaten, the answer
// is count 3, firing 2, eaten 1, eatenFiring 1.
Json Tanks(Node& scene) {
    int count = 0;
    int firing = 0;
    int eaten = 0;
    int eatenFiring = 0;
    for (const nebrix::ShootingVehicles* tank :
         scene.GetAllInChildren<nebrix::ShootingVehicles>(engine::Search::IncludeInactive)) {
        const bool isEaten = !tank->node().GetInParents<ObjScore>()->isActive();
        ++count;
        firing += tank->isFiring();
        eaten += isEaten;
        eatenFiring += isEaten && tank->isFiring();
    }
    return {{"count", count}, {"firing", firing}, {"eaten", eaten}, {"eatenFiring", eatenFiring}};
}

// Both directions are flattened to the ground before the angle is taken, so a watcher high on a
// roof can still face a hole below it. Without a player nobody faces it.
bool FacesThePlayer(const Node& watcher) {
    const auto& player = nebrix::LocalInformation::player;
    if (!player) return false;
    const engine::Vec3 way = player->node().position() - watcher.position();
    const engine::Vec3 forward = watcher.forward();
    return engine::Angle(engine::Vec3(forward.x, 0, forward.z), engine::Vec3(way.x, 0, way.z)) < kFacingDegrees;
}

/// The way from the player's hole to the nearest of these, as `steer` takes it: x to the right, y up the screen.
Json WayToNearest(const std::vector<const Node*>& nodes) {
    const auto& player = nebrix::LocalInformation::player;
    // Null tells the caller that there is nowhere to go, which `approach` answers by lifting the
    // thumb.
    if (!player || nodes.empty()) return nullptr;
    const engine::Vec3 here = player->node().position();
    // The nearest is chosen by the full distance, height included, while the answer's distance is
    // along the ground. A way of (3, -1, 4) becomes x 3, y 4, distance 5.
    const auto nearest = std::ranges::min_element(
        nodes, {}, [&](const Node* node) { return engine::SquaredDistance(node->position(), here); });
    const engine::Vec3 way = (*nearest)->position() - here;
    return {{"x", way.x}, {"y", way.z}, {"distance", glm::length(engine::Vec2(way.x, way.z))}};
}

Json Watchers(Node& scene) {
    int turning = 0;
    int facing = 0;
    int displaced = 0;
    std::vector<const Node*> still;
    const auto watchers = scene.GetAllInChildren<nebrix::LookAtRotation>();
    for (const nebrix::LookAtRotation* watcher : watchers) {
        turning += watcher->isTurning();
        // A still watcher that happens to point at the player is not counted as facing, so
        // `facing` never exceeds `turning`.
        facing += watcher->isTurning() && FacesThePlayer(watcher->node());
        displaced += !watcher->IsInStartPose();
        if (!watcher->isTurning()) still.push_back(&watcher->node());
    }
    return {{"count", watchers.size()},
            {"turning", turning},
            {"facing", facing},
            {"displaced", displaced},
            {"nearestStill", WayToNearest(still)}};
}

/// People who stand or stroll until the player's hole touches them.
Json Runners(Node& scene) {
    int count = 0;
    int running = 0;
    std::vector<const Node*> standing;
    for (const nebrix::PathMovement* mover : scene.GetAllInChildren<nebrix::PathMovement>()) {
        const auto* animator = mover->node().Get<engine::Animator>();
        if (!animator || !IsInPlay(mover->node())) continue;
        ++count;
        // The animator's state tells a runner from one who stands or strolls. Whoever is not in
        // "Run" is a candidate for `nearestStill`.
        const bool isRunning = animator->state() == "Run";
        running += isRunning;
        if (!isRunning) standing.push_back(&mover->node());
    }
    return {{"count", count}, {"running", running}, {"nearestStill", WayToNearest(standing)}};
}

/// How many animators are in each state.
Json Animators(Node& scene) {
    Json states = Json::object();
    for (const engine::Animator* animator : scene.GetAllInChildren<engine::Animator>()) {
        const std::string state(animator->state());
        // A state not met before starts from 0. Animators without a state are left out, so the
        // numbers may add up to less than the animators found.
        if (!state.empty()) states[state] = states.value(state, 0) + 1;
    }
    return states;
}

/// Props whose part keeps turning, and how many of them stand at the start of their turn.
Json Spinners(Node& scene) {
    int count = 0;
    int atStart = 0;
    for (const engine::Animation* animation : scene.GetAllInChildren<engine::Animation>()) {
        // Only an animation on the same node as an ObjScore counts; one deeper inside a prop does
        // not.
        if (!animation->node().Get<nebrix::ObjScore>()) continue;
        ++count;
        atStart += animation->time() == 0;
    }
    return {{"count", count}, {"atStart", atStart}};
}

/// What falls from the sky, and how much of it is still up there.
Json FallingStars(Node& scene) {
    int count = 0;
    int aboveGround = 0;
    for (const nebrix::SlerpToLookAt* star : scene.GetAllInChildren<nebrix::SlerpToLookAt>()) {
        // A star directly below another is part of it, and skipping it keeps the pair from
        // counting twice.
        if (star->node().parent()->Get<nebrix::SlerpToLookAt>()) continue;
        ++count;
        aboveGround += star->node().position().y > 0;
    }
    return {{"count", count}, {"aboveGround", aboveGround}};
}

/// Pools of lava, and how fast the first one's fireballs rise.
Json Lava(Node& scene) {
    const auto pools = scene.GetAllInChildren<nebrix::LavaFireballsVelocityCorrection>();
    Json rise = nullptr;
    // Two numbers in braces become a JSON list, so `rise.0` is the minimum and `rise.1` the
    // maximum. Without pools it stays null.
    if (!pools.empty()) rise = {pools.front()->rise().min, pools.front()->rise().max};
    return {{"count", pools.size()}, {"rise", rise}};
}

Json Props() {
    Node& scene = engine::World::scene();
    const auto& location = nebrix::LocalInformation::locationGO;
    // Whole degrees about the vertical axis, and 0 as well when there is no location.
    return {{"turn", location ? engine::RoundToInt(location->eulerAngles().y) : 0},
            {"drivers", Drivers(scene)},
            {"runners", Runners(scene)},
            {"tanks", Tanks(scene)},
            {"watchers", Watchers(scene)},
            {"spinners", Spinners(scene)},
            {"fallingStars", FallingStars(scene)},
            {"lava", Lava(scene)},
            {"animators", Animators(scene)}};
}

const Command kProps("props", [](Words&, Json& answer) {
    Boot();
    // Merged into the answer at its top level, so that a path starts at the kind, as in
    // "drivers.offRoad".
    answer.update(Props());
});

// Props is handed over as a function, not as a result, so that the wait can take fresh counts.
const Command kUntilProps("until props", [](Words& words, Json& answer) { RunUntilExpected(Props, words, answer); });

/// Steers at the nearest runner that stands, or watcher that is still, until one more of them runs or turns.
const Command kApproach("approach", [](Words& words, Json&) {
    const std::string kind = words.Text();
    if (kind != "runners" && kind != "watchers") throw Failure("there are runners and watchers, not '" + kind + "'");
    // Both functions answer in the same form, so only the name of the count that should rise
    // differs.
    const auto look = kind == "runners" ? Runners : Watchers;
    const char* const stirred = kind == "runners" ? "running" : "turning";
    const double seconds = words.NumberOr(kDefaultPatience);
    Boot();
    if (!nebrix::LocalInformation::joystick) throw Failure("no match is being played");
    Node& scene = engine::World::scene();
    // The wait compares with this number and not with zero, since some may be moving already: with
    // 2 running before, it ends at 3. It is a total, so one that stops while another starts leaves
    // it unchanged.
    const int before = look(scene)[stirred];
    Thumb thumb;
    const auto hasStirred = [&] {
        const Json now = look(scene);
        if (now[stirred] > before) return true;
        const Json& way = now["nearestStill"];
        // The push is renewed at each check, because the hole moves and another prop may have
        // become the nearest.
        way.is_null() ? thumb.Lift() : thumb.Push(engine::Normalized(engine::Vec2(way["x"], way["y"])));
        return false;
    };
    RunUntil(hasStirred, seconds, "one of the " + kind + " to stir");
    thumb.Lift();
    // One more frame lets the game see the lifted thumb before the next command.
    RunFrame();
});

}  // namespace
}  // namespace drive
