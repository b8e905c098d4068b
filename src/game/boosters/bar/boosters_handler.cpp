/*
 * Pays for a tapped booster, then runs its active time and cooldown as one routine that drives the
 * button. Killing the booster stops that routine and ends the effect; cancelling does the same and
 * goes straight to a cooldown.
 */
#include "game/boosters/bar/boosters_handler.h"

#include "game/boosters/bar/activate_booster_button.h"
#include "game/boosters/bar/countdown.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/state/local_information.h"
#include "game/progression/tasks/game_task_controller.h"

namespace nebrix {
namespace {

using engine::Ref;
using engine::Routine;
using State = ActivateBoosterButton::State;

Routine CoolDown(Ref<ActivateBoosterButton> button, float seconds) {
    // The booster was paid for on activation, so using the last one leaves 0 here and skips the
    // cooldown.
    if (BoostersController::GetBoostersCount(button->boosterType()) <= 0) {
        button->SetState(State::Inactive);
        co_return;
    }
    button->SetState(State::Cooldown);
    button->ShowCooldownLeft(1);
    // With 8 seconds in all and 2 left, the fill stands at 0.25.
    co_await CountDown(seconds, [=](float left) { button->ShowCooldownLeft(left / seconds); });
    button->SetState(State::Ready);
}

// The routine holds its own share, so the booster lives through it even if the bar drops it.
Routine Flow(std::shared_ptr<Booster> booster, Ref<ActivateBoosterButton> button) {
    const IBoosterCharacteristics& times = booster->GetBoosterCharacteristics();
    button->SetState(State::Active);
    co_await CountDownSeconds(times.activeTime, [=](int left) { button->ShowSecondsLeft(left); });
    booster->Deactivate();
    co_await CoolDown(button, times.cooldownTime);
}

}  // namespace

ENGINE_COMPONENT(BoostersHandler);

void BoostersHandler::Activate(Booster& booster, ActivateBoosterButton& button) {
    // Comes before payment, so a refused tap costs nothing.
    if (!booster.CanActivate()) return;
    const std::shared_ptr<Booster> share = booster.shared_from_this();
    const BoosterType type = booster.boosterType();
    LocalInformation::usableBustersOnGame.push_back(type);
    BoostersController::RemoveBooster(type);
    button.UpdateCount();

    // The flow can be stopped before the effect begins, because the effect's first points may win the match.
    const auto flow = std::make_shared<engine::RoutineHandle>(StartRoutine(Flow(share, button)));
    const auto stop = [flow, &booster] {
        flow->Stop();
        booster.Deactivate();
    };
    booster.SetOnKilled(stop);
    // The cooldown replaces the flow in the shared handle, so a later kill stops the cooldown as
    // well.
    booster.SetOnCanceled([this, stop, flow, &booster, button = Ref(button)] {
        stop();
        *flow = StartRoutine(CoolDown(button, booster.GetBoosterCharacteristics().cooldownTime));
    });
    booster.Activate();

    LocalInformation::gameTaskController->OnBoosterUsed(type);
    boosterActivated.Emit();
}

}  // namespace nebrix
