#pragma once

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

/// Opens the program's one SDL window, with a current OpenGL ES 3.0 context, and keeps both until the process ends.
/// Each throws a FatalError that says what is lacking.
class GlWindow {
public:
    /// Connects to the display; call before Open.
    static void ConnectDisplay();
    static SDL_Window& Open(const char* title, Size size);
};

}  // namespace engine
