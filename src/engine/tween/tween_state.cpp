#include "engine/tween/tween_state.h"

#include <algorithm>
#include <ranges>

#include "engine/base/error.h"

namespace engine {
namespace {

/// Frame lengths add up with rounding errors; a moment that is reached by all but this much is reached.
constexpr double kTolerance = 1e-5;
constexpr double kBeforeStart = -1;

}  // namespace

void TweenState::PlayTo(double time, Callbacks callbacks) {
    Guard([&] { Advance(time - delay, callbacks); },
          [this] {
              killed = true;
              return "a tween of " + DescribeOwner(target);
          });
}

void TweenState::Advance(double time, Callbacks callbacks) {
    if (!IsActive() || time < -kTolerance) return;
    if (!std::exchange(_begun, true)) {
        Notify(onStart, callbacks);
        if (track.capture && IsActive()) track.capture();
    }

    // An endless loop of no length makes one pass a frame.
    const int passesDue =
        duration > 0 ? static_cast<int>((time + kTolerance) / duration) : std::max(loops, _passesDone + 1);
    while (IsActive() && _passesDone < passesDue && _passesDone != loops) FinishPass(callbacks);
    if (!IsActive()) return;

    const bool finished = _passesDone == loops;
    if (!finished && duration > 0) Show(std::max(time / duration - _passesDone, 0.0), callbacks);
    Notify(onUpdate, callbacks);
    if (finished && IsActive()) {
        _completed = true;
        Notify(onComplete, callbacks);
    }
}

void TweenState::FinishPass(Callbacks callbacks) {
    Show(1, callbacks);
    if (!IsActive()) return;
    ++_passesDone;
    if (_passesDone != loops && loopType == LoopType::Restart) ShowParts(kBeforeStart, callbacks);
    Notify(onLoop, callbacks);
}

void TweenState::RewindTo(double time) {
    if (!_begun || !IsAttached() || time >= length()) return;
    const double passes = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    _completed = false;
    _passesDone = static_cast<int>(passes);
    if (time < delay) ShowParts(kBeforeStart, Callbacks::Skip);
    if (parts.empty() || time >= delay) Show(passes - _passesDone, Callbacks::Skip);
}

void TweenState::Show(double fractionOfPass, Callbacks callbacks) {
    const bool backwards = loopType == LoopType::Yoyo && _passesDone % 2 == 1;
    const auto t = static_cast<float>(backwards ? 1 - fractionOfPass : fractionOfPass);
    const float progress = curve ? curve->Evaluate(t * curve->duration()) : Evaluate(ease, t);
    if (track.apply) track.apply(swapsEnds ? 1 - progress : progress);
    if (!parts.empty()) ShowParts(progress * duration, callbacks);
}

void TweenState::ShowParts(double time, Callbacks callbacks) {
    if (time < std::exchange(_partsTime, time)) {
        // Last first, so that of two parts that move the same thing the earlier one has the last word.
        for (const Part& part : parts | std::views::reverse) part.tween->RewindTo(time - part.at);
        return;
    }
    for (size_t i = 0; i < parts.size() && IsActive(); ++i) parts[i].tween->PlayTo(time - parts[i].at, callbacks);
}

void TweenState::Notify(const std::function<void()>& callback, Callbacks callbacks) const {
    // On a copy, because a callback may replace itself.
    if (callback && callbacks == Callbacks::Run && IsAttached()) std::function<void()>{callback}();
}

}  // namespace engine
