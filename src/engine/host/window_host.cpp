/*
 * Drives the game from SDL: it opens the window, turns SDL events into Input, and alternates
 * between pumping events and running frames until a quit is requested. Sizes reach Screen in
 * drawable pixels, and pointer positions are converted to that same space with Y up. An
 * orientation request from Screen comes back through Reshape, which resizes the window and reports
 * the size that it really got. While the game is paused, the loop waits inside PumpEvents and runs
 * no frames.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/host/gl_window.h"
#include "engine/host/input.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;
using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Input keeps the mouse and the fingers in one set of pointers, so this must differ from the ids
// that fingers bring.
constexpr int kMouse = -1;
/// A longer stall is not made up for: the game would leap ahead.
constexpr double kLongestFrame = 0.1;
constexpr int kSmallestSide = 240;
/// A mouse makes one touch at most, so Control, Shift and F4 held together stand for this many fingers.
constexpr int kChordTouches = 4;

/// A 9:16 or 16:9 window that leaves some room on the display.
Size FitDisplay(int display, Orientation orientation) {
    constexpr float kShareOfDisplay = 0.88f;
    // These bounds remain in use when SDL cannot tell the display's usable area.
    SDL_Rect room{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(std::max(display, 0), &room);
    const Vec2 shape = orientation == Orientation::Landscape ? Vec2(16, 9) : Vec2(9, 16);
    const Vec2 fit = Vec2(room.w, room.h) * kShareOfDisplay / shape;
    // Rounding down to whole units of the shape keeps the ratio exact. For 1280 by 1024 in
    // portrait, the width allows 125.2 units and the height 56.3, so 56 units give 504 by 896.
    return shape * std::floor(std::min(fit.x, fit.y));
}

std::optional<Key> ToKey(SDL_Scancode code) {
    const auto offset = [code](Key first, SDL_Scancode firstCode) {
        // Relies on Key listing A to Z and F1 to F12 without gaps, in the order of SDL's
        // scancodes. SDL_SCANCODE_C lies two past SDL_SCANCODE_A, so it gives Key::C.
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offset(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return offset(Key::F1, SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::Alt;
        default: return std::nullopt;
    }
}

void SendChordTouches() {
    // The whole chord is read afresh from SDL's key state at each key event, so letting go of any
    // part of it sends zero.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool control = keys[SDL_SCANCODE_LCTRL] || keys[SDL_SCANCODE_RCTRL];
    const bool shift = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
    Input::SendPlacelessTouches(control && shift && keys[SDL_SCANCODE_F4] ? kChordTouches : 0);
}

void SendFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
    // A touchpad reports its fingers too, but they point at nothing on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window with Y down. On a screen of 540 by
    // 960, (0.5, 0.25) becomes (270, 720).
    Input::SendPointer({phase, static_cast<int>(finger.fingerId), Vec2(finger.x, 1 - finger.y) * Vec2(Screen::size())});
}

}  // namespace

WindowHost::WindowHost(const char* title) {
    GlWindow::ConnectDisplay();
    _window = &GlWindow::Open(title, FitDisplay(0, Orientation::Portrait));
    SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
    // Applies to the current context, so it must follow Open. If the driver refuses, the sleep in
    // Run still sets the pace.
    SDL_GL_SetSwapInterval(1);
    // The drawable can differ from the size asked for, so Screen learns the real one before the
    // first frame.
    ReportSize();
    Screen::onOrientationRequested().Connect(this, &WindowHost::Reshape);
    Audio::Open(Audio::Output::Speakers);
}

void WindowHost::Run() {
    auto lastFrame = SteadyClock::now();
    // Events are pumped before each check, so closing the window ends the loop without another
    // frame.
    for (PumpEvents(); !Application::IsQuitRequested(); PumpEvents()) {
        // The sleep below counts from this moment, so it takes in the frame's own work: at 60
        // frames a second it ends about 15.8 ms after `now`.
        const auto now = SteadyClock::now();
        const double seconds = Duration(now - std::exchange(lastFrame, now)).count();
        // The first frame after a pause measures the whole pause, and the cap cuts it to 0.1
        // seconds.
        Application::RunFrame(std::min(seconds, kLongestFrame), Drawing::On);
        SDL_GL_SwapWindow(_window);

        // A little short of the frame's length, so as never to miss the refresh of a display that sets the pace.
        std::this_thread::sleep_until(now + Duration(0.95 / Application::targetFrameRate()));
    }
}

void WindowHost::PumpEvents() {
    // Asked again before each event. While paused, the blocking wait uses no processor time; once
    // an event resumes the game or requests a quit, polling drains the rest and returns.
    const auto isAsleep = [] { return Application::IsPaused() && !Application::IsQuitRequested(); };
    SDL_Event event;
    while (isAsleep() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.scancode)) Input::SendKey(*key, event.type == SDL_KEYDOWN);
            // Sent even for keys that ToKey does not know, since the chord depends on SDL's key
            // state alone.
            return SendChordTouches();
        case SDL_TEXTINPUT: return Input::SendText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::SendPointer({event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, kMouse,
                                       ToScreen(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION:
            // The hover keeps the pointer position current with no button down, when Input drops
            // the Move that follows.
            Input::SendHover(ToScreen(event.motion.x, event.motion.y));
            return Input::SendPointer({Phase::Move, kMouse, ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return Input::SendWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return SendFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return SendFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP: return SendFinger(Phase::Up, event.tfinger);
        default: return;
    }
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
        // Later key and button releases may go to another window, and without this they would seem
        // held until pressed again.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::ReleaseAll();
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetPaused(false);
        default: return;
    }
}

void WindowHost::Reshape(Orientation orientation) {
    const int display = SDL_GetWindowDisplayIndex(_window);
    const Size size = FitDisplay(display, orientation);
    // A failed display lookup gives a negative index, which is taken as the first display, as in
    // FitDisplay.
    const auto centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
    // A maximised window may not take a new size, so it returns to its normal state first.
    SDL_RestoreWindow(_window);
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, centre, centre);
    // Reports at once instead of waiting for the size event. Should that event bring the same
    // size, Screen ignores it.
    ReportSize();
}

void WindowHost::ReportSize() {
    Size pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
}

Vec2 WindowHost::ToScreen(int x, int y) const {
    Size window;
    SDL_GetWindowSize(_window, &window.x, &window.y);
    // Both steps matter on a dense screen. With a window of 400 by 800 and a drawable of 800 by
    // 1600, the point (100, 200) becomes the fractions (0.25, 0.75) and then (200, 1200).
    return Vec2(x, window.y - y) / Vec2(window) * Vec2(Screen::size());
}

}  // namespace engine
