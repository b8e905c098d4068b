/*
 * Creates the process's OpenGL ES context, behind either a visible window or a hidden off-screen
 * one, and records which in `surface`. A host calls ConnectDisplay and then Open; code that draws
 * calls Require, which does nothing once a context exists. Both routes set their hints before
 * StartVideo, because SDL picks its video driver there, and both share CreateWithContext, so the
 * context has the same attributes either way.
 */
#include "engine/host/graphics_context.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/error.h"
#include "engine/host/gl_window.h"

namespace engine {
namespace {

enum class Surface { None, OffScreen, Window };

constinit Surface surface = Surface::None;

void StartVideo(const char* lacking) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("{}: {}", lacking, SDL_GetError()));
}

SDL_Window& CreateWithContext(const char* title, Size size, Uint32 flags) {
    // The software driver frees and allocates large blocks in every frame. Handing them back to the system each
    // time costs more than the drawing.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        throw FatalError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
    return *window;
}

}  // namespace

void GlWindow::ConnectDisplay() {
    constexpr const char* kLacking = "there is no display to open a window on";
    // Otherwise SDL would also report each finger as a mouse, and one touch would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // An SDL_VIDEODRIVER in the environment counts as a deliberate choice: it lifts this check,
    // and it outranks the hint below, which has normal priority.
    if (!hasDisplay && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw FatalError(fmt::format("{}: neither DISPLAY nor WAYLAND_DISPLAY is set", kLacking));
    }
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    StartVideo(kLacking);
}

SDL_Window& GlWindow::Open(const char* title, Size size) {
    SDL_Window& window = CreateWithContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    surface = Surface::Window;
    return window;
}

void GraphicsContext::Require() {
    if (surface != Surface::None) return;
    // Override priority beats an SDL_VIDEODRIVER from the environment, which a plain SDL_SetHint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo("cannot draw off screen");
    CreateWithContext("", {16, 16}, SDL_WINDOW_HIDDEN);
    // Set only after creation has succeeded, so a throw leaves None and a later Require tries
    // again.
    surface = Surface::OffScreen;
}

bool GraphicsContext::HasWindow() {
    return surface == Surface::Window;
}

}  // namespace engine
