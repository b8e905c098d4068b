#pragma once

#include <functional>
#include <memory>

#include "engine/base/date_time.h"

namespace nebrix {

/// Tells a loop that outlives its starter to stop. Copies share one flag, which is never reset: assign a new
/// AsyncCancellation for the next loop.
class AsyncCancellation {
public:
    void Cancel() const { *_isCancel = true; }
    bool isCancel() const { return *_isCancel; }

private:
    std::shared_ptr<bool> _isCancel = std::make_shared<bool>(false);
};

/// Countdowns for menus, and the arithmetic of periods that also pass while the game is closed.
class TimerUtility {
public:
    struct OfflineTicks {
        /// Whole periods that have passed.
        int count = 0;
        /// What is left of the period after them.
        engine::TimeSpan remaining;
    };

    /// Reports the remaining time at once and after every real second, and completes at zero. It outlives scenes
    /// and ends only by itself or by `cancellation`, so callbacks that capture a scene object must check it.
    static void StartTimer(engine::TimeSpan duration, std::function<void(engine::TimeSpan remaining)> onTick,
                           std::function<void()> onComplete, AsyncCancellation cancellation);
    static void StartTimer(engine::TimeSpan duration, std::function<void()> onComplete, AsyncCancellation cancellation);

    /// Until 23:59:59 today, in whole seconds.
    static engine::TimeSpan GetTimeToNextDay();
    /// Of the period that began at `from`; never negative.
    static engine::TimeSpan CalculateRemainingTime(engine::DateTime from, engine::DateTime now,
                                                   engine::TimeSpan period);
    /// Counts at most `limit` periods, and moves `from` on by those it counted.
    static OfflineTicks CalculateOfflineTicks(engine::DateTime& from, engine::DateTime now, engine::TimeSpan period,
                                              int limit);
};

}  // namespace nebrix
