/*
 * Starts the tweens of a list of segments and waits for them in a separate routine. `Play`
 * collects what each segment set going, and `WaitAll` awaits those tweens, reports completion and,
 * when looping, calls `Play` again. `Kill` works on the same collection, so it reaches only the
 * targets of the latest play.
 */
#include "game/core/animation/do_animation.h"

namespace nebrix {

ENGINE_COMPONENT(DoAnimation);

void DoAnimation::Describe(engine::Fields& fields) {
    fields.Required("segments", _segments);
    fields.Optional("type", _type);
    fields.Optional("beforeStartDelayOffset", _beforeStartDelayOffset).Range(0);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("ignoreTimeScale", _ignoreTimeScale);
    fields.Optional("isLoop", _isLoop);
    fields.Optional("onStart", _onStart);
    fields.Optional("onComplete", _onComplete);
    fields.Operation("Play", this, static_cast<void (DoAnimation::*)()>(&DoAnimation::Play));
    fields.Operation("Kill", this, &DoAnimation::Kill);
}

void DoAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void DoAnimation::Play(std::function<void()> onComplete) {
    _activeSegments.clear();
    if (_type == DoAnimationType::Individual) {
        for (const auto& segment : _segments) {
            engine::Node* target = segment->target();
            PlayOn(target ? *target : node(), *segment, 0);
        }
    } else {
        for (int i = 0; i < node().childCount(); ++i) {
            // With an offset of 0.1 the third child gets 0.2, on top of each segment's own delay.
            const float delay = static_cast<float>(i) * _beforeStartDelayOffset;
            for (const auto& segment : _segments) PlayOn(node().child(i), *segment, delay);
        }
    }
    _onStart.Invoke();

    // Stopping the earlier wait is what keeps the callback of a replaced play from running.
    _waiter.Stop();
    const engine::RoutineHandle waiter = engine::Runner::Start(WaitAll(this, std::move(onComplete)));
    // A play that completed at once may already have been followed by another.
    if (!_waiter.IsRunning()) _waiter = waiter;
}

void DoAnimation::PlayOn(engine::Node& target, const DoAnimationSegment& segment, float extraDelay) {
    if (!segment.IsWanted()) return;
    // A segment that is unwanted or finds nothing to animate leaves no entry, so `WaitAll` does
    // not wait for it.
    if (const auto playing = segment.Play(target, extraDelay, _ignoreTimeScale)) _activeSegments.push_back(*playing);
}

engine::Routine DoAnimation::WaitAll(engine::Ref<DoAnimation> self, std::function<void()> onComplete) {
    // Copies, because during the waits this component may be destroyed, or another play may refill
    // the list.
    const std::vector<Playing> segments = self->_activeSegments;
    const engine::ActionList completeActions = self->_onComplete;
    for (const Playing& segment : segments) co_await segment.tween;

    completeActions.Invoke();
    if (onComplete) onComplete();
    if (!self || !self->_isLoop) co_return;

    // With nothing to play, starting again at once would never return.
    if (segments.empty()) co_await engine::NextFrame();
    if (self) self->Play();
}

void DoAnimation::Kill(bool complete) {
    // Completing a tween can run actions that start a new play and change the list, hence the
    // copy. The target is tested again before the kill because those actions may also have
    // destroyed it.
    for (const Playing& segment : std::vector(_activeSegments)) {
        if (segment.activeTarget && complete) engine::Tween::CompleteAllOf(*segment.activeTarget);
        if (segment.activeTarget) engine::Tween::KillAllOf(*segment.activeTarget);
    }
}

void DoAnimationExtension::Play(std::span<const engine::Ref<DoAnimation>> animations) {
    for (const engine::Ref<DoAnimation>& animation : animations) animation->Play();
}

}  // namespace nebrix
