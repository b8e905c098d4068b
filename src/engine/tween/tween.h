#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class Callbacks { Run, Skip };

/// A running animation. It starts by itself with the frame's tweens, eases OutQuad on scaled time unless told
/// otherwise, and ends silently when its target is gone. This is a handle: copy it, drop it, or `co_await` it.
/// Every operation is harmless on an empty or ended tween.
class Tween {
public:
    static constexpr int kForever = -1;

    /// What is animated. `capture` runs when the tween begins, to read the start value; `apply` gets the eased
    /// progress, 0 at the start and 1 at the end.
    struct Track {
        std::function<void()> capture{};
        std::function<void(float progress)> apply{};
    };

    Tween() = default;
    /// `target` is what the tween ends with and is killed by; null makes it last for the process.
    Tween(const Object* target, float seconds, Track track);

    /// From whatever `get` gives when the tween begins, to `end`.
    template <class T, class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, T end, float seconds) {
        auto start = std::make_shared<T>(end);
        return {target, seconds, {[=] { *start = get(); }, [=](float t) { set(Blend(*start, end, t)); }}};
    }
    /// From `start`, which is set at once, to `end`.
    template <class T, class Set>
    static Tween Between(const Object* target, T start, T end, float seconds, Set set) {
        set(start);
        return {target, seconds, {{}, [=](float t) { set(Blend(start, end, t)); }}};
    }
    /// Animates nothing; for its callbacks.
    static Tween Timer(const Object* target, float seconds) { return {target, seconds, {}}; }

    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    /// Swaps the ends: jumps to the end value now, and animates back to the present one.
    Tween From() const;
    /// Also ends when `owner` is gone. Use it when a callback captures an object other than the target.
    Tween OwnedBy(const Object* owner) const;

    /// Each replaces the previous callback of its kind. OnStart runs after the delay; OnLoop after each pass.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and stops. A tween that loops forever has no end, and goes on.
    void Complete(Callbacks callbacks = Callbacks::Run) const;

    /// Waits until it has completed or been killed.
    Wait operator co_await() const;

    /// These reach the tweens whose target is exactly this object. A sequence's parts answer only to the sequence.
    static void KillAllOf(const Object& target);
    static void CompleteAllOf(const Object& target, Callbacks callbacks = Callbacks::Run);
    static bool IsAnimating(const Object& target);
    static void KillAll();
    static void CompleteAll(Callbacks callbacks = Callbacks::Run);

    /// For the frame loop.
    static void AdvanceAll();

private:
    friend class Sequence;

    template <class T>
    static T Blend(const T& start, const T& end, float t) {
        return t == 1 ? end : LerpUnclamped(start, end, t);
    }

    template <class Member, class Value>
    Tween With(Member member, Value value) const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens laid out on one timeline, itself a Tween with a linear ease. Add its parts in the frame that makes it.
class Sequence : public Tween {
public:
    explicit Sequence(const Object* target);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the part appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);

private:
    Sequence& Place(double at, const Tween& tween);
};

}  // namespace engine
