#pragma once

#include "engine/base/signal.h"
#include "engine/render/image.h"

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
    /// For the frame loop. Draws to the window, or off screen when there is none.
    static void DrawFrame();
    /// Draws the world as it stands, between frames, and returns the picture.
    static Image Capture();
    /// Waits until the graphics card has drawn all that it was given, for timing.
    static void Finish();

    /// Where the interface draws, given the screen's size. The target is bound with its viewport set, is not
    /// multisampled, and has depth and stencil buffers of unknown content. OpenGL state is plain.
    static Signal<Size>& onOverlay();

    static const DrawStats& stats();
};

}  // namespace engine
