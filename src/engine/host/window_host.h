#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/host/screen.h"

struct SDL_Window;
union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// Runs the game in a desktop window, with mouse, touch and keys. Minimising it pauses the game.
class WindowHost final : public Object {
public:
    /// Opens the window. Throws a FatalError without a display or OpenGL.
    explicit WindowHost(const char* title);

    /// Runs frames until the window is closed or the game asks to quit.
    void Run();

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void Reshape(Orientation orientation);
    void ReportSize();
    /// From window coordinates, which on a dense screen are coarser than pixels and have Y down.
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* _window;
};

}  // namespace engine
