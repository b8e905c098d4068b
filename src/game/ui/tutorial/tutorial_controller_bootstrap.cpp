/*
 * Creates the tutorial's two controllers and registers both in the ContextHUB. Initialize must run
 * first, because the other methods use _controller unchecked, and DisableTutorial must precede
 * StartTutorial, which reads the stored switch.
 */
#include "game/ui/tutorial/tutorial_controller_bootstrap.h"

#include "game/core/events/context_hub.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/ui/tutorial/hints/tutorial_hard_hint_controller.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {

void TutorialControllerBootstrap::Initialize() {
    _controller = std::make_shared<TutorialController>();
    ContextHUB<TutorialController>::Add(_controller);
    ContextHUB<TutorialHardHintController>::Add(
        std::make_shared<TutorialHardHintController>(TutorialModesContainer::LoadFromResources().hardHintFade));
}

void TutorialControllerBootstrap::DisableTutorial() {
    _controller->Disable();
}

void TutorialControllerBootstrap::StartTutorial() {
    _controller->Start();
}

}  // namespace nebrix
