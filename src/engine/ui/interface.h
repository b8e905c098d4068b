#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace engine {

class Canvas;

/// A node of the interface that is showing.
struct ShownNode {
    Node* node;
    RectTransform* rect;
    const Canvas* root;
    Inherited inherited;
};

/// All canvases together.
class Interface {
public:
    /// From back to front. Good until the tree next changes.
    static std::vector<ShownNode> Collect();
    /// The node that a touch at this screen position would land on; null when it would reach the world.
    static Node* HitTest(Vec2 screenPoint);
    static Node* HitTest(const std::vector<ShownNode>& shown, Vec2 screenPoint);

    /// Brings every layout up to date. The frame does so after the late updates; call it to read a result sooner.
    static void UpdateLayout();

    // For the frame loop.
    static void DispatchInput();
    /// Over whatever the bound framebuffer holds, which is `target` pixels in size. Returns the number of draw calls.
    static int Draw(Size target);
};

}  // namespace engine
