/*
 * Ties a watcher to the tutorial's stages: OnStart connects Check and runs it once, or does
 * neither when no tutorial runs.
 */
#include "game/ui/tutorial/hints/tutorial_set_watcher.h"

#include "game/core/events/context_hub.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {

TutorialController* RunningTutorial() {
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->IsActiveAndEnabled() ? tutorial : nullptr;
}

void TutorialSetWatcher::OnStart() {
    TutorialController* tutorial = RunningTutorial();
    if (!tutorial) return;
    tutorial->onEnteredNewStage.Connect(this, &TutorialSetWatcher::Check);
    Check();
}

void TutorialSetWatcher::Check() {
    const TutorialController* tutorial = RunningTutorial();
    // A tutorial that is absent or completed counts as an empty set, so Apply gets false.
    Apply(tutorial && (tutorial->data().*_set).Contains(_object));
}

}  // namespace nebrix
