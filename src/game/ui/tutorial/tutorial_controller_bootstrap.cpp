#include "game/ui/tutorial/tutorial_controller_bootstrap.h"

#include "game/core/events/context_hub.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {

void TutorialControllerBootstrap::Initialize() {
    _controller = std::make_shared<TutorialController>();
    ContextHUB<TutorialController>::Add(_controller);
    // TODO: tutorial hints, whose hard-hint controller is registered here too
}

void TutorialControllerBootstrap::DisableTutorial() {
    _controller->Disable();
}

void TutorialControllerBootstrap::StartTutorial() {
    _controller->Start();
}

}  // namespace nebrix
