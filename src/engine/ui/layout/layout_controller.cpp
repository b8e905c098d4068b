/*
 * Queues layouts whose input has changed and runs them together later. Invalidate and
 * InvalidateInside put live controllers into one shared list, and ArrangeAllPending empties it in
 * passes, outer nodes before inner ones, so that a child is arranged after the layouts above it
 * have set its rectangle in that pass.
 */
#include "engine/ui/layout/layout_controller.h"

#include <map>

namespace engine {
namespace {

/// Layouts that depend on each other settle in a few passes. This only stops a pair that never would.
constexpr int kMaxPasses = 32;

int64_t arranged = 0;

std::vector<Ref<LayoutController>>& Pending() {
    static std::vector<Ref<LayoutController>> pending;
    return pending;
}

int DepthOf(const Node& node) {
    return node.parent() ? 1 + DepthOf(*node.parent()) : 0;
}

}  // namespace

void LayoutController::Invalidate(Node& node) {
    InvalidateInside(node);
    // New content can alter the size of the layouts above; the walk ends at the first ancestor
    // without a LayoutController.
    for (Node* above = node.parent(); above && above->Get<LayoutController>(); above = above->parent()) {
        InvalidateInside(*above);
    }
}

void LayoutController::InvalidateInside(Node& node) {
    for (const auto& component : node.components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) controller->Enqueue();
    }
}

void LayoutController::Enqueue() {
    if (IsLive() && !std::exchange(_pending, true)) Pending().emplace_back(this);
}

void LayoutController::ArrangeAllPending() {
    for (int pass = 0; pass < kMaxPasses && !Pending().empty(); ++pass) {
        std::multimap<int, LayoutController*> outerFirst;
        // Takes the whole list, so what an Arrange queues waits for the next pass.
        for (const auto& controller : std::exchange(Pending(), {})) {
            if (controller) outerFirst.emplace(DepthOf(controller->node()), controller.get());
        }
        for (const auto& [depth, controller] : outerFirst) {
            // Cleared before Arrange, or a change made during it could not queue this controller
            // again.
            controller->_pending = false;
            if (!controller->IsLive()) continue;
            controller->Arrange();
            ++arranged;
        }
    }
}

int64_t LayoutController::arrangeCount() {
    return arranged;
}

std::vector<RectTransform*> LayoutController::Items() const {
    std::vector<RectTransform*> items;
    for (Node* child : node().children()) {
        if (!child->activeSelf()) continue;
        RectTransform& item = RectTransform::Of(*child);
        if (!item.ignoresLayout()) items.push_back(&item);
    }
    return items;
}

}  // namespace engine
