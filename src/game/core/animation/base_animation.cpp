/*
 * Drives a node's pose along a curve, one step per frame, in a routine that every start replaces.
 * A pass feeds curve values to `SetPose`, which the two kinds below turn into a position or a
 * scale. At its end it sets the end pose, runs the caller's callback, then the actions from the
 * data, and a looping animation begins another pass.
 */
#include "game/core/animation/base_animation.h"

#include "engine/base/time.h"

namespace nebrix {

void BaseAnimation::Describe(engine::Fields& fields) {
    fields.Required("curve", _curve);
    fields.Required("duration", _duration).Range(0.001f);
    fields.Optional("isPlayOnEnable", _isPlayOnEnable);
    fields.Optional("isLoop", _isLoop);
    fields.Optional("ignoreTimeScale", _ignoreTimeScale);
    fields.Optional("onEnd", _onEnd);
    fields.Operation("StartAnimation", this, static_cast<void (BaseAnimation::*)()>(&BaseAnimation::StartAnimation));
}

void BaseAnimation::OnEnable() {
    if (_isPlayOnEnable) StartAnimation();
}

void BaseAnimation::StartAnimation() {
    Cancel();
    _animation = StartRoutine(Animation({}));
}

engine::Routine BaseAnimation::StartAnimation(std::function<void()> onEnd) {
    Cancel();
    _animation = StartRoutine(Animation(std::move(onEnd)));
    co_await _animation;
}

void BaseAnimation::ForceEndAnimation() {
    // Sets the pose only: no routine is stopped and no callback runs. The clamp means that a curve
    // ending at 1.2 still rests at pose 1.
    SetPose(engine::Clamp01(_curve.curve.Evaluate(1)));
}

engine::Routine BaseAnimation::Animation(std::function<void()> onEnd) {
    for (float progress = 0; progress < 1;) {
        SetPose(_curve.curve.Evaluate(progress));
        co_await engine::EndOfFrame();
        // With a duration of 0.5, a frame of 0.1 seconds adds 0.2. The lower bound on the duration
        // in `Describe` keeps this division from being by zero.
        progress += (_ignoreTimeScale ? engine::Time::realDelta() : engine::Time::delta()) / _duration;
    }
    ForceEndAnimation();
    if (onEnd) onEnd();
    _onEnd.Invoke();
    if (!_isLoop) co_return;

    // A callback may have started a pass of its own, and only one may run.
    Cancel();
    // `onEnd` has already run for this pass, so passing null silences it from the second pass on.
    // The `_onEnd` actions are unaffected.
    _animation = StartRoutine(Animation(ReportsEveryPass() ? onEnd : nullptr));
}

namespace {

/// Between two markers, which may themselves be moving.
class MoveAnimation final : public BaseAnimation {
public:
    void Describe(engine::Fields& fields) override {
        BaseAnimation::Describe(fields);
        fields.Required("startPosition", _startPosition);
        fields.Required("endPosition", _endPosition);
    }

private:
    void SetPose(float blend) override {
        // Both markers are read anew on each step, so the path follows them.
        node().SetPosition(engine::LerpUnclamped(_startPosition->position(), _endPosition->position(), blend));
    }
    bool ReportsEveryPass() const override { return true; }

    engine::Ref<engine::Node> _startPosition;
    engine::Ref<engine::Node> _endPosition;
};
ENGINE_COMPONENT(MoveAnimation);

class ScaleAnimation final : public BaseAnimation {
public:
    void Describe(engine::Fields& fields) override {
        BaseAnimation::Describe(fields);
        fields.Optional("startScale", _startScale);
        fields.Optional("endScale", _endScale);
    }

private:
    void SetPose(float blend) override { node().SetLocalScale(engine::LerpUnclamped(_startScale, _endScale, blend)); }
    bool ReportsEveryPass() const override { return false; }

    engine::Vec3 _startScale{1};
    engine::Vec3 _endScale{1};
};
ENGINE_COMPONENT(ScaleAnimation);

}  // namespace
}  // namespace nebrix
