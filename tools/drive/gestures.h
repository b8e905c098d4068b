#pragma once

#include <string>

#include "engine/base/math.h"

// What a finger does, through real input. Points are in the engine's screen space.
namespace drive {

void TapAt(engine::Vec2 point);
/// Scrolls to the target if need be. Fails the command when it is missing, covered or disabled.
void Tap(const std::string& target);
/// A quick stroke. With a rest before the release, nothing glides on.
void Drag(engine::Vec2 from, engine::Vec2 to, double restSeconds = 0);

/// A finger on the match's joystick, in a part of the screen that the match's interface leaves free.
class Thumb {
public:
    Thumb() = default;
    ~Thumb() { Lift(); }
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;

    /// Takes effect in the next frame.
    void Push(engine::Vec2 direction);
    void Lift();

private:
    bool _isDown = false;
};

}  // namespace drive
