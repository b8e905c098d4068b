/*
 * Runs countdowns as routines on the engine's runner, and works out how much of a repeating period
 * is left. Both StartTimer overloads end in CountDown, which takes its callbacks by value and so
 * does not depend on the caller's copies. CalculateOfflineTicks leans on CalculateRemainingTime,
 * whose zero marks a period as over.
 */
#include "game/core/time/timer_utility.h"

#include "engine/base/time.h"
#include "engine/scene/routine.h"

namespace nebrix {
namespace {

using engine::DateTime;
using engine::TimeSpan;

engine::Routine CountDown(TimeSpan remaining, std::function<void(TimeSpan)> onTick, std::function<void()> onComplete,
                          AsyncCancellation cancellation) {
    // Each tick aims at a fixed moment, so that waits which end between two frames do not add up to a drift.
    double nextTick = engine::Time::realNow();
    while (true) {
        // Comes before the check for the end, so 2 seconds report 2, 1 and 0. A zero duration
        // reports once and completes without a wait.
        if (onTick) onTick(remaining);
        if (remaining <= TimeSpan()) break;
        nextTick += 1;
        // A wait that ended 0.2 s late makes this one about 0.8 s.
        co_await engine::RealSeconds(static_cast<float>(nextTick - engine::Time::realNow()));
        remaining -= TimeSpan::FromSeconds(1);
        // Looked at only after a wait: a cancelled countdown then neither ticks nor completes.
        if (cancellation.isCancel()) co_return;
    }
    if (onComplete) onComplete();
}

}  // namespace

void TimerUtility::StartTimer(TimeSpan duration, std::function<void(TimeSpan)> onTick, std::function<void()> onComplete,
                              AsyncCancellation cancellation) {
    engine::Runner::Start(CountDown(duration, std::move(onTick), std::move(onComplete), std::move(cancellation)));
}

void TimerUtility::StartTimer(TimeSpan duration, std::function<void()> onComplete, AsyncCancellation cancellation) {
    StartTimer(duration, nullptr, std::move(onComplete), std::move(cancellation));
}

TimeSpan TimerUtility::GetTimeToNextDay() {
    const DateTime now = engine::Clock::Now();
    // At 22:10:15 this gives 1:49:44.
    return TimeSpan::FromParts(0, 23 - now.hour(), 59 - now.minute(), 59 - now.second());
}

TimeSpan TimerUtility::CalculateRemainingTime(DateTime from, DateTime now, TimeSpan period) {
    return std::max(TimeSpan(), period - (now - from));
}

TimerUtility::OfflineTicks TimerUtility::CalculateOfflineTicks(DateTime& from, DateTime now, TimeSpan period,
                                                               int limit) {
    OfflineTicks ticks{0, CalculateRemainingTime(from, now, period)};
    while (ticks.count < limit && ticks.remaining == TimeSpan()) {
        // With a period of 10 minutes, a `from` 35 minutes ago and a limit of 5, this counts 3,
        // leaves `from` 5 minutes ago and 5 minutes remaining. A limit of 2 stops with zero
        // remaining, and the next call can count the rest.
        from += period;
        ticks = {ticks.count + 1, CalculateRemainingTime(from, now, period)};
    }
    return ticks;
}

}  // namespace nebrix
