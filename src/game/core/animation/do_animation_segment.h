#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/action_list.h"
#include "engine/tween/tween.h"

namespace nebrix {

/// Lets a component veto the segments that name it as a checker.
class IAnimationChecker {
public:
    virtual bool CheckAnimationSegment() const = 0;

protected:
    ~IAnimationChecker() = default;
};

/// Changes a segment's tween before it plays.
class DoAnimationComponent : public engine::Record {
public:
    virtual engine::Tween UpdateTween(engine::Tween tween) const = 0;
};

/// One property of one target, animated from a start to an end value. It is design data and keeps nothing of a play,
/// so one segment can animate many nodes at once. The kinds are in do_animation_segment.cpp.
class DoAnimationSegment : public engine::Record {
public:
    struct Playing {
        engine::Tween tween;
        /// What the tween animates: a node, a group, an image or a label.
        engine::Ref<engine::Object> activeTarget;
    };

    void Describe(engine::Fields& fields) override;

    /// Null when the data names none.
    engine::Node* target() const { return _target.get(); }
    /// Enabled, and refused by no checker.
    bool IsWanted() const;
    /// Puts the node at the start value and sets it going. Nothing when it lacks what this kind animates.
    std::optional<Playing> Play(engine::Node& node, float extraDelay, bool ignoreTimeScale) const;

protected:
    /// Sets the initial pose and makes the bare tween.
    virtual std::optional<Playing> GetTween(engine::Node& node) const = 0;
    /// What runs when the delay is over.
    virtual std::vector<engine::ActionList> StartActions() const { return {_onStart}; }

    float _duration = 0;

private:
    engine::Ref<engine::Node> _target;
    float _beforeStartDelay = 0;
    engine::Ease _ease = engine::Ease::OutQuad;
    bool _isEnable = true;
    std::vector<std::unique_ptr<DoAnimationComponent>> _components;
    std::vector<engine::Ref<IAnimationChecker>> _checkers;
    engine::ActionList _onStart;
    engine::ActionList _onUpdate;
    engine::ActionList _onComplete;
};

}  // namespace nebrix
