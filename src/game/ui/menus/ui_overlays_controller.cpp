/*
 * Looks up the scene's overlay controller and tells whether a registered screen is open.
 */
#include "game/ui/menus/ui_overlays_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace nebrix {

ENGINE_COMPONENT(UIOverlaysController);

UIOverlaysController& UIOverlaysController::OfScene() {
    return *engine::Ref<UIOverlaysController>(engine::World::Find<UIOverlaysController>());
}

bool UIOverlaysController::IsAnyActive() const {
    // An overlay whose reference has become empty is passed over and counts as closed.
    return std::ranges::any_of(_overlays, [](const auto& overlay) { return overlay && overlay->IsActive(); });
}

}  // namespace nebrix
