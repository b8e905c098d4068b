/*
 * Publishes the canvas node at start, and later passes it to each listed overlay.
 */
#include "game/core/windows/ui_overlay_canvas.h"

#include "game/core/state/application_controller.h"

namespace nebrix {

ENGINE_COMPONENT(UIOverlayCanvas);

void UIOverlayCanvas::Describe(engine::Fields& fields) {
    fields.Optional("overlays", _overlays);
}

void UIOverlayCanvas::OnStart() {
    ApplicationController::overlayCanvas = node();
}

void UIOverlayCanvas::InitContexts() {
    for (const engine::Ref<UIOverlayInitializer>& overlay : _overlays) overlay->Init(node());
    // Comes last, as the loop still needs this component's list and node.
    Destroy();
}

}  // namespace nebrix
