#pragma once

#include <functional>

#include "engine/scene/action_list.h"
#include "game/core/animation/curves_presets.h"

namespace nebrix {

/// Takes its node from one pose to another along a curve preset: `MoveAnimation` and `ScaleAnimation` in data.
/// Disabling it jumps to the end pose.
class BaseAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Replaces the running pass.
    void StartAnimation();
    /// The same as a routine, which ends with the pass.
    engine::Routine StartAnimation(std::function<void()> onEnd);
    void Cancel() { _animation.Stop(); }
    void ForceEndAnimation();

protected:
    /// 0 is the start pose and 1 the end pose; the curve may go beyond either.
    virtual void SetPose(float blend) = 0;
    /// Whether the `onEnd` callback of a looping animation runs after every pass, or only after the first.
    virtual bool ReportsEveryPass() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override { ForceEndAnimation(); }
    engine::Routine Animation(std::function<void()> onEnd);

    CurveDropDown _curve;
    float _duration = 0;
    bool _isPlayOnEnable = false;
    bool _isLoop = false;
    bool _ignoreTimeScale = false;
    engine::ActionList _onEnd;
    engine::RoutineHandle _animation;
};

}  // namespace nebrix
