#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

namespace engine {

// clang-format off
/// Letters are named by their place on a US keyboard. Escape is the back key.
enum class Key {
    Escape, Enter, Space, Backspace, Delete, Tab, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

/// A finger, or the mouse while its left button is held. Positions are screen pixels from the bottom left.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    int pointer;
    Vec2 position;
    /// An Up that the player did not make, because the window lost the pointer. It is no click.
    bool cancelled = false;
};

/// What the player did since the last frame. It stays the same for the whole frame.
class Input {
public:
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    /// Like WasPressed, but also true at each automatic repeat of a held key.
    static bool WasTyped(Key key);
    /// UTF-8.
    static const std::string& typedText();

    /// In order, except that a release swallows the moves of its pointer that came just before it in the same
    /// frame: its distance from the last move is then the speed of a flick.
    static std::span<const PointerEvent> pointerEvents();
    static int touchCount();
    /// Where the mouse or the latest finger is.
    static Vec2 pointerPosition();
    /// Notches, positive away from the player and to the right.
    static Vec2 wheel();

    // For hosts. What is sent shows in the next frame.
    static void SendKey(Key key, bool down);
    static void SendText(std::string_view text);
    static void SendPointer(PointerEvent event);
    /// Fingers that a host reports without a place, such as a key chord that stands for them. They count in
    /// touchCount as long as they are reported, and make no pointer events.
    static void SendPlacelessTouches(int count);
    static void SendHover(Vec2 position);
    static void SendWheel(Vec2 notches);
    /// Lets go of every key and pointer, for when the window loses them.
    static void ReleaseAll();
    /// For a start in the same process: nothing is held, pressed or on its way.
    static void Restart();
    static void BeginFrame();
};

}  // namespace engine
