/*
 * Walks a scenery figure along its Polyline, one steering step an update, until the route ends.
 * Nodes are used as they stand, without the path's position or the location's rotation that
 * PathMovement applies.
 */
#include "game/world/props/people_movement.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "game/world/props/polyline.h"

namespace nebrix {
namespace {

constexpr float kSpeed = 1;
constexpr float kRotationSpeed = 3;

}  // namespace

ENGINE_COMPONENT(PeopleMovement);

void PeopleMovement::Describe(engine::Fields& fields) {
    fields.Optional("path", _path);
    fields.Optional("animName", _animName);
    fields.Optional("targetIndex", _targetIndex).Range(0);
    fields.Optional("moveToFirstPoint", _moveToFirstPoint);
    fields.Optional("loopMove", _loopMove);
    fields.Optional("moveBack", _moveBack);
}

void PeopleMovement::SetPath(Polyline& path, int targetIndex, bool closed) {
    _path = path;
    _targetIndex = targetIndex;
    _moveBack = !closed;
}

void PeopleMovement::OnStart() {
    // Without a state name the node needs no Animator, and one that it has is left alone.
    if (!_animName.empty()) {
        auto& animator = node().Require<engine::Animator>();
        animator.Play(_animName);
        animator.SetEnabled(true);
    }
    if (!_moveToFirstPoint) node().SetPosition(_path->nodes.front());
}

void PeopleMovement::OnUpdate() {
    if (_pathFinished) return;
    const engine::Vec3 target = _path->nodes.at(_targetIndex);
    if (HasReached(node(), target)) return ChooseNextNode();
    SteerTowards(node(), target, kRotationSpeed * engine::Time::delta(), kSpeed * engine::Time::delta());
}

void PeopleMovement::ChooseNextNode() {
    // With three nodes, the step from index 2 to 3 runs off the end. A route that goes back is
    // reversed and continues at 1, since the walker already stands at the new 0; otherwise the
    // index returns to 0, and the walk ends there unless it loops.
    if (++_targetIndex < _path->count()) return;
    if (_moveBack) _path->Reverse();
    _targetIndex = _moveBack ? 1 : 0;
    _pathFinished = !_moveBack && !_loopMove;
}

}  // namespace nebrix
