/*
 * Runs a super booster's time in two stages. First an offer counts down on its button, sometimes
 * while an advertisement still loads. Activate then stops those routines and starts Flow, which
 * shows the seconds, ends the effect and slides the button out. Left to run out, both stages
 * finish in PauseOffers, and the kill callback is swapped between them so that Kill undoes what
 * the current stage started.
 */
#include "game/boosters/offers/super_boosters_handler.h"

#include "game/boosters/bar/countdown.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/offers/activate_super_booster_button.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Button = engine::Ref<ActivateSuperBoosterButton>;
using State = ActivateSuperBoosterButton::State;
using engine::Routine;

// The button gets the share that is left: with a timer of 10 seconds and 4 to go, it shows 0.4.
Routine OfferTimer(Button button) {
    const float seconds = App::settingsContainer().superBoostersDeleteTimer;
    co_await CountDown(seconds, [=](float left) { button->ShowOfferLeft(left / seconds); });
    button->SlideOut();
    co_await PauseOffers();
}

Routine WaitForAdvertisement(Button button) {
    while (!GameADS::IsLoadRewarded()) co_await engine::RealSeconds(1);
    button->SetState(State::Available);
}

void StopOffer(const SuperBooster& booster) {
    booster.availableTimerCoroutine.Stop();
    booster.waitForAdsCoroutine.Stop();
}

/// The effect begins right after this has started, so it waits a frame even for a booster without a time.
Routine Flow(std::shared_ptr<Booster> booster, Button button) {
    button->SetState(State::Active);
    const float seconds = booster->GetBoosterCharacteristics().activeTime;
    if (seconds <= 0) co_await engine::EndOfFrame();
    co_await CountDownSeconds(seconds, [=](int left) { button->ShowSecondsLeft(left); });
    booster->Deactivate();
    button->SlideOut().Unscaled();
    co_await PauseOffers();
}

}  // namespace

ENGINE_COMPONENT(SuperBoostersHandler);

Routine PauseOffers() {
    co_await engine::Seconds(App::settingsContainer().superBoostersShowDeley);
    LocalInformation::isShowingSuperBooster = false;
}

// Uses are looked up under the normal kind, and a missing count or limit means no restriction.
// With a limit of 2, one use still passes and two do not.
bool SuperBoostersHandler::IsSuperBoosterAvailable(BoosterType type) {
    const int* used = App::usedSuperBooster.Find(NormalKindOf(type));
    const int* limit = App::settingsContainer().maxUseSuperBoosterAmount.Find(NormalKindOf(type));
    return !used || !limit || *used < *limit;
}

void SuperBoostersHandler::ActivateAvailableTimer(SuperBooster& booster, ActivateSuperBoosterButton& button) {
    booster.availableTimerCoroutine = StartRoutine(OfferTimer(button));
    booster.SetOnKilled([&booster] { StopOffer(booster); });
}

void SuperBoostersHandler::ActivateInactiveTimerAndADWaiting(SuperBooster& booster,
                                                             ActivateSuperBoosterButton& button) {
    button.SetState(State::Inactive);
    ActivateAvailableTimer(booster, button);
    booster.waitForAdsCoroutine = StartRoutine(WaitForAdvertisement(button));
}

void SuperBoostersHandler::Activate(SuperBooster& booster, ActivateSuperBoosterButton& button,
                                    const BoosterList& activeBoosters) {
    const std::shared_ptr<Booster> share = booster.shared_from_this();
    // Left running, the countdown could slide the button out during the effect, or a loaded
    // advertisement could set it back to Available.
    StopOffer(booster);
    BoostersController::RemoveBooster(booster.boosterType());
    booster.DisableNormalBooster(activeBoosters);

    // The callback takes a plain reference, because a share stored inside the booster itself would
    // form a cycle.
    booster.SetOnKilled([flow = StartRoutine(Flow(share, button)), &booster] {
        flow.Stop();
        booster.Deactivate();
    });
    booster.Activate();

    LocalInformation::gameTaskController->OnBoosterUsed(booster.boosterType());
    boosterActivated.Emit();
}

}  // namespace nebrix
