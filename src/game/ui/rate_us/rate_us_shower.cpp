/*
 * Hands the rating prompt to a pop-up queue when it is due. ShowRateUs travels along as the action
 * to run, so the form is created by the queue and not by the attempt itself.
 */
#include "game/ui/rate_us/rate_us_shower.h"

#include "game/core/containers/prefabs_container.h"
#include "game/core/events/context_hub.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_pop_ups.h"

namespace nebrix {

using App = ApplicationController;

ENGINE_COMPONENT(RateUsShower);

void RateUsShower::ShowRateUs() {
    App::rateForm = App::prefabs().rateUs.Instantiate(*App::uiCanvas);
}

bool RateUsShower::TryAddRateUsToPopUpsStack() {
    PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
    // Without a pop-up controller nothing is queued, not even by way of the tutorial.
    if (!popUps || !RateUsController::IsShowRateUs()) return false;
    // The tutorial's queue gets the prompt only if it wants it and its pop-ups are enabled.
    if (TutorialPopUps::IsWanted(TutorialObject::RateUS) &&
        ContextHUB<TutorialController>::TryGet()->isPopUpsEnabled()) {
        TutorialPopUps::Queue(TutorialObject::RateUS, ShowRateUs);
    } else {
        popUps->AddPopUpToTempStack({PopUpPriority::RateUs, ShowRateUs});
    }
    return true;
}

void RateUsShower::OnCreate() {
    App::rateUsShower = this;
}

}  // namespace nebrix
