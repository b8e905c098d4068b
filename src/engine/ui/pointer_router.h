#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns the frame's pointer events into presses, clicks and drags on the interface.
class PointerRouter {
public:
    void Dispatch();

    /// The node whose handlers hear a press on `hit`: itself or one above. Null when there is none.
    static Node* PressTarget(Node* hit);

private:
    struct Touch {
        Pointer pointer;
        Ref<Node> hit;
        Ref<Node> pressed;
        Rect pressedArea;
        std::vector<Ref<IPointerHandler>> pressHandlers;
        std::vector<Ref<IDragHandler>> dragHandlers;
    };

    static void Press(Touch& touch);
    static void Move(Touch& touch);
    static void BeginDrag(Touch& touch);
    static bool IsClick(const Touch& touch);
    static void Release(Touch& touch, bool clicks);
    static void Wheel(Vec2 notches);

    std::map<int, Touch> _touches;
};

}  // namespace engine
