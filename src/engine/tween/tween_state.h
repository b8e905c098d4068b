#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle points at: one animation, or a sequence with its parts. Times count from its creation, or
/// from its place in its sequence, and include its delay.
struct TweenState {
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Handle target;
    Handle owner;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Tween::Track track;
    bool swapsEnds = false;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLoop;
    std::function<void()> onComplete;

    /// In order of `at`.
    std::vector<Part> parts;
    double lastAppendedAt = 0;
    bool isPart = false;

    double elapsed = 0;
    bool killed = false;

    bool IsActive() const { return !_completed && IsAttached(); }
    /// The time at which it completes.
    double length() const { return delay + duration * loops; }
    /// Moves forward. What throws is logged and kills the tween.
    void PlayTo(double time, Callbacks callbacks);

private:
    bool IsAttached() const { return !killed && !target.IsExpired() && !owner.IsExpired(); }
    void Advance(double time, Callbacks callbacks);
    void FinishPass(Callbacks callbacks);
    void RewindTo(double time);
    void Show(double fractionOfPass, Callbacks callbacks);
    void ShowParts(double time, Callbacks callbacks);
    void Notify(const std::function<void()>& callback, Callbacks callbacks) const;

    int _passesDone = 0;
    double _partsTime = 0;
    bool _begun = false;
    bool _completed = false;
};

}  // namespace engine
