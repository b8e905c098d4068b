#include "drive/command.h"
#include "drive/session.h"
#include "engine/scene/world.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace drive {
namespace {

constexpr int kMostScreens = 8;

void Dismiss(Words&, Json& answer) {
    RunFrame();
    const engine::Ref overlays = engine::World::Find<nebrix::UIOverlaysController>();
    if (!overlays) throw Failure("this scene is no menu");
    // Closing a screen can reload the scene, which takes the overlays with it.
    for (int presses = 0; overlays && overlays->IsAnyActive(); ++presses) {
        if (presses == kMostScreens) throw Failure("a screen does not answer the back key");
        Command::Run({"key", "Escape"}, answer);
        RunSeconds(0.5);
    }
}

const Command kDismiss("dismiss", Dismiss);

}  // namespace
}  // namespace drive
