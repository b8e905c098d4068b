#include "game/ui/menus/ui_overlays_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/state/application_controller.h"

namespace nebrix {
namespace {

/// Makes a menu's canvas the one on which code creates its views.
class RegisterCanvas final : public engine::Component {
    void OnCreate() override { ApplicationController::mainCanvas = ApplicationController::uiCanvas = node(); }
};

}  // namespace

ENGINE_COMPONENT(RegisterCanvas);
ENGINE_COMPONENT(UIOverlaysController);

UIOverlaysController& UIOverlaysController::OfScene() {
    return *engine::Ref<UIOverlaysController>(engine::World::Find<UIOverlaysController>());
}

bool UIOverlaysController::IsAnyActive() const {
    return std::ranges::any_of(_overlays, [](const auto& overlay) { return overlay && overlay->IsActive(); });
}

}  // namespace nebrix
