#include "game/ui/tutorial/tutorial_pop_ups.h"

#include "game/core/events/context_hub.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/economy/calendar/daily_log_in_checker.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

/// Starts the menu's log-in check, with or without a tutorial.
class TutorialDailyPopUpActivator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("logInChecker", _logInChecker);
        fields.Required("menuContext", _menuContext);
        fields.Optional("popupType", _popupType);
    }

private:
    void OnStart() override {
        if (TutorialPopUps::IsWanted(_popupType))
            TutorialPopUps::Queue(_popupType, [context = _menuContext] { context->Open(); });
        _logInChecker->Initialize();
    }

    TutorialObject _popupType = TutorialObject::DailyPopUp;
    engine::Ref<DailyLogInChecker> _logInChecker;
    engine::Ref<DailyRewardPopUpContext> _menuContext;
};
ENGINE_COMPONENT(TutorialDailyPopUpActivator);

}  // namespace

bool TutorialPopUps::IsWanted(TutorialObject popUp) {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->IsActiveAndEnabled() && tutorial->data().popups.Contains(popUp);
}

void TutorialPopUps::Queue(TutorialObject popUp, std::function<void()> openAction) {
    PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
    const auto leaveSet = [popUp] { ContextHUB<TutorialController>::TryGet()->data().popups.Remove(popUp); };
    if (popUps) popUps->AddPopUpToTempStack({PopUpPriority::Tutorial, std::move(openAction), leaveSet});
}

}  // namespace nebrix
