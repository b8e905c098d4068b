/*
 * Drives an object along its Polyline from a routine that takes at most one step a frame. Step
 * steers towards the node at _targetIndex and reports the new place to ObjScore; on arrival
 * ChooseNextNode picks another target or ends the drive. AwakeActor must run before the first
 * reset, because it stores the speeds that ResetActor restores. _isMoving and the routine handle
 * change together, so that a single routine drives the object.
 */
#include "game/world/props/path_movement.h"

#include <limits>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/progression/locations.h"
#include "game/world/props/polyline.h"

namespace nebrix {
namespace {

constexpr float kSlower = 0.8f;

}  // namespace

ENGINE_COMPONENT(PathMovement);

bool PathMovement::IsLargeLocation() {
    const Locations location = ApplicationController::gameController->location;
    return location != Locations::House && location != Locations::City && location != Locations::Candy;
}

void PathMovement::Describe(engine::Fields& fields) {
    fields.Optional("path", _path);
    fields.Optional("speed", speed).Range(0);
    fields.Optional("rotationSpeed", rotationSpeed).Range(0);
    fields.Optional("moveToFirstPoint", _moveToFirstPoint);
    fields.Optional("lootMove", _lootMove);
    fields.Optional("moveBack", _moveBack);
    fields.Optional("randomPoints", _randomPoints);
    fields.Optional("startPoint", _startPoint).Range(0);
    fields.Optional("loopPoint", _loopPoint).Range(0);
}

// Has to come before AwakeActor, which copies _startPoint into the target index; a later call
// changes the route but leaves the current target until the next enable or reset.
void PathMovement::SetPath(Polyline& path, int startPoint, bool closed) {
    _path = path;
    _startPoint = startPoint;
    _moveBack = !closed;
}

// Not left to AwakeActor, because the enable step comes before that and may already move the object.
void PathMovement::OnCreate() {
    _score = node().Require<ObjScore>();
}

void PathMovement::AwakeActor() {
    _targetIndex = _startPoint;
    // Scaled before it is stored, so a reset restores the slowed value: 10 becomes 8 and stays 8.
    // A second call would slow it again, to 6.4.
    speed *= kSlower;
    _startSpeed = speed;
    _startRotationSpeed = rotationSpeed;
}

void PathMovement::StartActor() {
    if (!_moveToFirstPoint) TransposeToEndPoint();
    StartMovement();
}

void PathMovement::OnEnableActor() {
    _targetIndex = _startPoint;
    if (!_moveToFirstPoint) TransposeToEndPoint();
    RestartMovement();
}

void PathMovement::StartMovement() {
    // An inactive node leaves _isMoving false, so that a later call can still start the routine.
    if (_isMoving || !node().IsActive()) return;
    _isMoving = true;
    _movementProcess = StartRoutine(Move());
}

void PathMovement::StopMovement() {
    _movementProcess.Stop();
    _isMoving = false;
}

void PathMovement::RestartMovement() {
    if (_isMoving) {
        StopMovement();
    } else {
        StartMovement();
    }
}

void PathMovement::TransposeToEndPoint() {
    _score->UpdatePosition(GetRotatedVector(_startPoint));
}

void PathMovement::ResetActor() {
    StopMovement();
    _pathFinished = false;
    // Others write to these public speeds during a match: RunStart sets both, and a person who
    // tips over gets a speed of 0.
    speed = _startSpeed;
    rotationSpeed = _startRotationSpeed;
    _targetIndex = _startPoint;
}

void PathMovement::PostResetActor() {
    // Driving there and back may have left the nodes reversed. The path is reset first because
    // StartActor looks up _startPoint in it.
    _path->ResetToStart();
    StartActor();
}

engine::Routine PathMovement::Move() {
    while (true) {
        co_await engine::EndOfFrame();
        // While the game is frozen the location may be half way through a reset. A step that fails is logged, and
        // the object drives on at the next.
        if (!_pathFinished && engine::Time::delta() > 0)
            engine::Guard([this] { Step(); }, [this] { return node().Path(); });
    }
}

void PathMovement::Step() {
    if (speed == 0 && rotationSpeed == 0) return;
    const engine::Vec3 target = GetRotatedVector(_targetIndex);
    // Arrival uses up the step, and the object heads for the new target from the next one.
    if (HasReached(node(), target)) return ChooseNextNode();
    SteerTowards(node(), target, rotationSpeed * engine::Time::delta(), speed * engine::Time::delta());
    _score->UpdatePosition(node().position());
}

// Random choice goes before everything else, and turning back goes before looping. On a route of
// four nodes that turns back, reaching index 3 reverses the list; the object then stands at the
// new index 0, so the next target is 1.
void PathMovement::ChooseNextNode() {
    if (_randomPoints) {
        _targetIndex = engine::Dice().Range(0, _path->count());
    } else if (_targetIndex + 1 < _path->count()) {
        ++_targetIndex;
    } else if (_moveBack) {
        _path->Reverse();
        _targetIndex = 1;
    } else if (_lootMove) {
        _targetIndex = _loopPoint;
    } else {
        // The routine keeps running but takes no more steps until ResetActor clears the flag.
        _pathFinished = true;
    }
}

float PathMovement::DistanceFromRoute() const {
    const auto acrossTheGround = [this](int index) {
        const engine::Vec3 point = GetRotatedVector(index);
        return engine::Vec2(point.x, point.z);
    };
    const engine::Vec2 place(node().position().x, node().position().z);
    const auto distanceFromLeg = [&](int from, int to) {
        const engine::Vec2 start = acrossTheGround(from);
        const engine::Vec2 way = acrossTheGround(to) - start;
        // Finds how far along the leg the nearest point lies. For a leg from (0, 0) to (10, 0) and
        // a place at (4, 3) that is 40 / 100 = 0.4, so the distance is 3. The clamp keeps the
        // point between the ends, and the small minimum avoids dividing by zero when both ends
        // coincide.
        const float along = glm::clamp(glm::dot(place - start, way) / std::max(glm::dot(way, way), 1e-6f), 0.f, 1.f);
        return glm::distance(place, start + way * along);
    };
    const int last = _path->count() - 1;
    // The closing leg counts only on a route that loops. With a single node and no closing leg the
    // result stays at the largest float.
    float nearest = _lootMove && !_moveBack ? distanceFromLeg(last, _loopPoint) : std::numeric_limits<float>::max();
    for (int leg = 0; leg < last; ++leg) nearest = std::min(nearest, distanceFromLeg(leg, leg + 1));
    return nearest;
}

engine::Vec3 PathMovement::GetRotatedVector(int index) const {
    const engine::Vec3 point = _path->nodes.at(index) + _path->node().position();
    // The turn is applied after the path's own position is added, so the whole route swings about
    // the world's origin together with the location.
    const bool turns = LocalInformation::locationGO && IsLargeLocation();
    return turns ? LocalInformation::locationGO->rotation() * point : point;
}

}  // namespace nebrix
