#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/vibrator.h"

namespace nebrix {

/// Haptic pulses, whatever the player's switch says; Extentions::DoVibration asks it first.
class VibrationEffect {
public:
    /// Ends the pulse that is running.
    static void CreateOneShot(int64_t milliseconds) {
        Cancel();
        platform::Vibrator::Vibrate(std::max<int64_t>(milliseconds, 1));
    }
    static void Cancel() { platform::Vibrator::Cancel(); }
};

}  // namespace nebrix
