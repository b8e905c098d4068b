/*
 * Queues two menu windows when the tutorial asks for them. Each activator watches one object in
 * TutorialData::popups and, when told that it is wanted, hands Queue an action that opens its
 * window through a menu context. Queue gives the PopUpController that action at tutorial priority,
 * with a callback that takes the object out of the shared set again.
 */
#include "game/ui/tutorial/tutorial_pop_ups.h"

#include "game/core/events/context_hub.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/economy/calendar/daily_log_in_checker.h"
#include "game/economy/roulette/roulette_menu.h"
#include "game/ui/tutorial/hints/tutorial_set_watcher.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

/// Also starts the menu's log-in check, with or without a tutorial.
class TutorialDailyPopUpActivator final : public TutorialSetWatcher {
public:
    TutorialDailyPopUpActivator() : TutorialSetWatcher(&TutorialData::popups, TutorialObject::DailyPopUp) {}

    void Describe(engine::Fields& fields) override {
        fields.Required("logInChecker", _logInChecker);
        fields.Required("menuContext", _menuContext);
        TutorialSetWatcher::Describe(fields);
    }

private:
    void OnStart() override {
        // This override replaces the base's start step, so the base has to be called by hand or
        // its own start would be skipped.
        TutorialSetWatcher::OnStart();
        _logInChecker->Initialize();
    }

    void Apply(bool isWanted) override {
        // The reference is copied into the action, which therefore holds no pointer back to this
        // activator while it waits in the queue.
        if (isWanted) TutorialPopUps::Queue(_object, [context = _menuContext] { context->Open(); });
    }

    engine::Ref<DailyLogInChecker> _logInChecker;
    engine::Ref<DailyRewardPopUpContext> _menuContext;
};
ENGINE_COMPONENT(TutorialDailyPopUpActivator);

class TutorialRoulletePopUpsActivator final : public TutorialSetWatcher {
public:
    TutorialRoulletePopUpsActivator() : TutorialSetWatcher(&TutorialData::popups, TutorialObject::RouletteMenu) {}

    void Describe(engine::Fields& fields) override {
        fields.Required("menuContext", _menuContext);
        TutorialSetWatcher::Describe(fields);
    }

private:
    void Apply(bool isWanted) override {
        if (isWanted) TutorialPopUps::Queue(_object, [context = _menuContext] { context->GetMenu().Show(); });
    }

    engine::Ref<RoulleteMenuContext> _menuContext;
};
ENGINE_COMPONENT(TutorialRoulletePopUpsActivator);

}  // namespace

bool TutorialPopUps::IsWanted(TutorialObject popUp) {
    const TutorialController* tutorial = RunningTutorial();
    return tutorial && tutorial->data().popups.Contains(popUp);
}

void TutorialPopUps::Queue(TutorialObject popUp, std::function<void()> openAction) {
    PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
    const auto leaveSet = [popUp] { ContextHUB<TutorialController>::TryGet()->data().popups.Remove(popUp); };
    // Without a PopUpController nothing is queued, and the object stays in the set, so IsWanted
    // goes on answering true for it while the tutorial runs.
    if (popUps) popUps->AddPopUpToTempStack({PopUpPriority::Tutorial, std::move(openAction), leaveSet});
}

}  // namespace nebrix
