#pragma once

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

class ObjScore;
class Polyline;

/// Drives a swallowable object along a Polyline. The object's ObjScore wakes, starts and enables it.
class PathMovement final : public engine::Component, public IResettableActor {
public:
    /// Whether this location is turned at the start of a level, and its routes with it.
    static bool IsLargeLocation();

    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    void StartActor();
    void OnEnableActor();

    void StartMovement();
    void StopMovement();
    /// Starts a mover that stands, and stops one that runs.
    void RestartMovement();
    /// Puts the object on its start node.
    void TransposeToEndPoint();

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 10; }
    void ResetActor() override;
    void PostResetActor() override;

    /// How far it is, across the ground, from the nearest leg of its route as that lies in the turned location.
    float DistanceFromRoute() const;

    /// For an object that a layout has placed. An open route is driven there and back.
    void SetPath(Polyline& path, int startPoint, bool closed);

    /// Units a second, and the share of the remaining turn that is made in a second.
    float speed = 10;
    float rotationSpeed = 2;

private:
    void OnCreate() override;

    engine::Routine Move();
    void Step();
    void ChooseNextNode();
    engine::Vec3 GetRotatedVector(int index) const;

    engine::Ref<Polyline> _path;
    bool _moveToFirstPoint = true;
    bool _lootMove = true;
    bool _moveBack = false;
    bool _randomPoints = false;
    int _startPoint = 0;
    int _loopPoint = 0;

    engine::Ref<ObjScore> _score;
    engine::RoutineHandle _movementProcess;
    int _targetIndex = 0;
    float _startSpeed = 0;
    float _startRotationSpeed = 0;
    bool _isMoving = false;
    bool _pathFinished = false;
};

}  // namespace nebrix
