#pragma once

#include <functional>
#include <span>

#include "game/core/animation/do_animation_segment.h"

namespace nebrix {

/// Whether each segment animates its own target, or every child of this node in turn.
enum class DoAnimationType : uint8_t { Individual, Children };

/// Plays a list of segments side by side, staggered by their delays. A segment without a target animates this node.
///     DoAnimation:
///       playOnEnable: true
///       segments:
///         - {type: Scale, target: Star, start: 0, end: 1, duration: 0.3, ease: outBack, beforeStartDelay: 0.2}
///         - {type: GroupFade, start: 0, end: 1, duration: 0.2}
class DoAnimation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `onComplete` runs once all segments have ended, unless another play has begun by then. It runs at once when
    /// there is nothing to play, and even after this component is gone: see engine::WhileAlive.
    void Play(std::function<void()> onComplete);
    void Play() { Play({}); }
    /// Ends every tween on the targets of the current play, which then reports its completion.
    void Kill(bool complete);
    bool IsPlaying() const { return _waiter.IsRunning(); }

private:
    using Playing = DoAnimationSegment::Playing;

    void OnEnable() override;
    void PlayOn(engine::Node& target, const DoAnimationSegment& segment, float extraDelay);
    static engine::Routine WaitAll(engine::Ref<DoAnimation> self, std::function<void()> onComplete);

    DoAnimationType _type = DoAnimationType::Individual;
    /// In children mode, the further delay of each child after the one before.
    float _beforeStartDelayOffset = 0;
    bool _playOnEnable = false;
    bool _ignoreTimeScale = true;
    bool _isLoop = false;
    engine::ActionList _onStart;
    engine::ActionList _onComplete;
    std::vector<std::unique_ptr<DoAnimationSegment>> _segments;

    std::vector<Playing> _activeSegments;
    engine::RoutineHandle _waiter;
};

class DoAnimationExtension {
public:
    static void Play(std::span<const engine::Ref<DoAnimation>> animations);
};

}  // namespace nebrix
