#pragma once

namespace engine {

/// The OpenGL ES 3.0 context that everything draws with.
class GraphicsContext {
public:
    /// Call before the first use of OpenGL. Without a window this makes an off-screen context, so a run that never
    /// draws never loads a driver. Throws a FatalError when there is no OpenGL.
    static void Require();
    /// True when framebuffer 0 is a window's, of the screen's size and without multisampling.
    static bool HasWindow();
};

}  // namespace engine
