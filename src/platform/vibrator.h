#pragma once

#include <cstdint>

namespace platform {

/// Does nothing on a device without haptics.
class Vibrator {
public:
    /// The device's own short buzz.
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Cancel();
};

}  // namespace platform
