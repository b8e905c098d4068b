/*
 * Counts down by each frame's delta, so the last value passed on can be just below zero.
 */
#include "game/boosters/bar/countdown.h"

#include <cmath>

#include "engine/base/time.h"

namespace nebrix {

engine::Routine CountDown(float seconds, std::function<void(float)> show) {
    while (seconds > 0) {
        co_await engine::EndOfFrame();
        seconds -= engine::Time::delta();
        show(seconds);
    }
}

engine::Routine CountDownSeconds(float seconds, std::function<void(int)> show) {
    show(static_cast<int>(std::ceil(seconds)));
    return CountDown(seconds, [show, shown = -1](float left) mutable {
        // 4.98 gives 5, and a final -0.01 truncates to 0 and gives 1.
        const int whole = static_cast<int>(left) + 1;
        if (std::exchange(shown, whole) != whole) show(whole);
    });
}

}  // namespace nebrix
