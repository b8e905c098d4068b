#pragma once

#include "engine/base/math.h"

// A touch goes to the frontmost node under it that handles pointers or blocks, and from there up the tree to the
// first node with a live handler. All handlers on that node hear it. A handler's node needs no image to be hit.
namespace engine {

/// A finger or the mouse, in screen pixels from the bottom left.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since this pointer's previous event.
    Vec2 delta{0};
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every OnPointerDown: at the release, or when another node takes the touch over as a drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, when released on the node that was pressed.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    /// Asked once the pointer has moved a little. A refusal leaves the drag to a handler further up, if one wants it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}
    /// In notches, positive away from the player and to the right.
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace engine
