#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nebrix {

class Polyline;

/// A walker that is only scenery. Its route does not turn with the location, so it suits those that never turn.
class PeopleMovement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// For a walker that a layout has placed. An open route is walked there and back.
    void SetPath(Polyline& path, int targetIndex, bool closed);

private:
    void OnStart() override;
    void OnUpdate() override;

    void ChooseNextNode();

    engine::Ref<Polyline> _path;
    /// An animator state to start in.
    std::string _animName;
    int _targetIndex = 0;
    bool _moveToFirstPoint = false;
    bool _loopMove = false;
    bool _moveBack = false;
    bool _pathFinished = false;
};

}  // namespace nebrix
