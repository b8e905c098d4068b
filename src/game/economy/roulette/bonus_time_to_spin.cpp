/*
 * Runs the roulette's wait between cycles of spins. A saved spin count of zero means a free spin
 * waits, and the icon bounces; any other count starts a countdown from the first spin's time. When
 * that ends, the counts are reset and the bouncing starts.
 */
#include "game/economy/roulette/bonus_time_to_spin.h"

#include "engine/base/time.h"
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/economy/roulette/roulette_controller.h"

namespace nebrix {

using engine::TimeSpan;

ENGINE_COMPONENT(BonusTimeToSpin);

void BonusTimeToSpin::Describe(engine::Fields& fields) {
    fields.Required("bouceGO", _bouceGO);
    fields.Required("warningIco", _warningIco);
    fields.Optional("ease", _ease);
}

void BonusTimeToSpin::TryStartTimer() {
    // Ends the earlier routine first, so that a countdown and a bounce never run together.
    Stop();
    if (RoulettePrefs::LoadSpinCount() == 0) {
        StartRoutine(Bounce());
        return;
    }
    // Spins that were counted without their time would otherwise block the roulette for good.
    const engine::DateTime firstSpin = RoulettePrefs::LoadSpinTime().value_or(engine::DateTime());
    StartRoutine(
        CountDown(firstSpin + TimeSpan::FromMinutes(ApplicationController::settingsContainer().gift.rouletteTime)));
}

void BonusTimeToSpin::ResetRoulette() {
    RoulettePrefs::SaveSpinCount(0);
    RoulettePrefs::SaveRewardSpinCount(0);
    // The counts are zeroed before this, because the roulette menu answers by reading the spin
    // count again.
    Messenger::Broadcast(GameEvents::FreeBonus);
    node().Require<engine::Label>().SetTerm("Roulette/Free");
    TryStartTimer();
}

void BonusTimeToSpin::Stop() {
    StopAllRoutines();
    engine::Tween::KillAllOf(*_bouceGO);
    // A killed tween leaves the scale wherever it was, so it is put back.
    _bouceGO->SetLocalScale(engine::Vec3(1));
}

engine::Routine BonusTimeToSpin::CountDown(engine::DateTime end) {
    // Whole days are dropped, so that a clock that was set back costs a day at most.
    end = end - TimeSpan::FromDays(std::max((end - engine::Clock::Now()).days(), 0));
    _warningIco->SetActive(false);
    for (TimeSpan left = end - engine::Clock::Now(); left >= TimeSpan(); left = end - engine::Clock::Now()) {
        node().Require<engine::Label>().SetText(
            engine::Format("{0}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds()));
        co_await engine::RealSeconds(1);
    }
    _warningIco->SetActive(true);
    // Has to stay last: it leads to Stop, which ends all routines of this component.
    ResetRoulette();
}

engine::Routine BonusTimeToSpin::Bounce() {
    while (true) {
        co_await engine::RealSeconds(3);
        // Up and back take half a second each, well within the pause of three.
        ScaleTo(*_bouceGO, 1.1f, 0.5f).Ease(_ease).Loops(2, engine::LoopType::Yoyo).Unscaled();
    }
}

}  // namespace nebrix
