#pragma once

#include "engine/base/signal.h"
#include "engine/render/bitmap.h"

namespace engine {

/// What the 3D passes of one frame drew.
struct DrawStats {
    int drawCalls = 0;
    /// Shadows included.
    int triangles = 0;
};

/// Draws the frame: cameras with a texture, then the screen's cameras with antialiasing, then the overlay.
class Renderer {
public:
    /// For the frame loop. Draws to the window; without one it draws off screen and waits for the result.
    static void DrawFrame();
    /// Draws the world as it stands, between frames, and returns the picture: `scale` times as wide and as tall as
    /// the screen.
    static Bitmap Capture(int scale = 1);

    /// Where the interface draws, given the screen's size. The target is bound with its viewport set, is not
    /// multisampled, and has depth and stencil buffers of unknown content. OpenGL state is plain.
    static Signal<Size>& onOverlay();

    static const DrawStats& stats();
};

}  // namespace engine
