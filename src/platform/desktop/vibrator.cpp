/*
 * Rumbles the first haptic device that opens and supports rumble. The search runs once, on first
 * use, and its result is kept even when nothing was found, so a device connected later is not
 * picked up.
 */
#include "platform/vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/host/graphics_context.h"

namespace platform {
namespace {

constexpr int64_t kDefaultMilliseconds = 200;
constexpr int64_t kLongestMilliseconds = 60'000;
constexpr float kStrength = 0.75f;

SDL_Haptic* OpenDevice() {
    if (!engine::GraphicsContext::HasWindow() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) return device;
        SDL_HapticClose(device);
    }
    return nullptr;
}

/// Null when nothing can rumble.
SDL_Haptic* device() {
    static SDL_Haptic* const device = OpenDevice();
    return device;
}

}  // namespace

void Vibrator::Vibrate() {
    Vibrate(kDefaultMilliseconds);
}

void Vibrator::Vibrate(int64_t milliseconds) {
    // Clamping comes before the cast: -5 becomes 0 instead of wrapping to a huge unsigned length,
    // and 90'000 becomes 60'000.
    const auto length = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, kLongestMilliseconds));
    if (device()) SDL_HapticRumblePlay(device(), kStrength, length);
}

void Vibrator::Cancel() {
    if (device()) SDL_HapticRumbleStop(device());
}

}  // namespace platform
