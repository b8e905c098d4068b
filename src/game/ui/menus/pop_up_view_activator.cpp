/*
 * Opens a waiting pop-up soon after a menu scene starts, and clears the temporary ones when the
 * scene goes. An active tutorial can hold this back; a missing or inactive one does not.
 */
#include "engine/scene/component.h"
#include "game/core/events/context_hub.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

/// Opens at most one queued pop-up for each visit of a menu scene.
class PopUpViewActivator final : public engine::Component {
    void OnStart() override {
        const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
        if (tutorial && tutorial->isTutorialActive() && !tutorial->isPopUpsEnabled()) return;
        StartRoutine(OpenMostUrgent());
    }

    void OnDestroy() override {
        if (PopUpController* popUps = ContextHUB<PopUpController>::TryGet()) popUps->ClearTempPopUps();
    }

    static engine::Routine OpenMostUrgent() {
        // The wait gives components that start in the same frame a chance to queue their pop-ups
        // first.
        co_await engine::NextFrame();
        PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
        const auto popUp = popUps ? popUps->TryNextPopUp() : std::nullopt;
        if (!popUp) co_return;
        popUp->openAction();
        // Optional, unlike openAction, and called after it.
        if (popUp->onOpened) popUp->onOpened();
    }
};

ENGINE_COMPONENT(PopUpViewActivator);

}  // namespace
}  // namespace nebrix
