#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// The surface that the game is drawn on.
class Screen {
public:
    /// In pixels.
    static Size size();
    static float aspect() { return static_cast<float>(size().x) / static_cast<float>(size().y); }
    /// By the present shape, which the player can also change by resizing the window.
    static bool IsLandscape() { return size().x > size().y; }

    /// Turns the screen to that shape. The size changes at once, though a window may then settle on another.
    static void SetOrientation(Orientation orientation);

    static Signal<>& onResized();

    // For hosts.
    static void SetSize(Size pixels);
    static Signal<Orientation>& onOrientationRequested();
};

}  // namespace engine
