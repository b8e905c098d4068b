/*
 * Carries one event through a visit to the map, from checking the stored state to starting a match
 * or ending the event. IsActive settles the cooldown flag, CreateUI builds the button and the
 * popup, and OnEventActive needs both done before it starts the countdowns. A countdown that runs
 * out, or the closing of a last look, leads to OnEventEnd, which withdraws the UI, stops the
 * stored event and then tells the listeners.
 */
#include "game/events/menu/event_mode_ui_handler.h"

#include <functional>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/start_game.h"
#include "game/economy/currencies/money.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/menu/event_mode_pop_up.h"
#include "game/events/menu/open_event_mode_pop_up_button.h"

namespace nebrix {
namespace {

using engine::Clock;

// An end is noticed up to about a quarter of a second late.
constexpr float kTickSeconds = 0.25f;

/// Follows the wall clock, so time that passes while the game is minimised counts.
engine::Routine CountDownTo(engine::DateTime end, std::function<void(engine::TimeSpan)> show) {
    // An end that has already passed skips the loop, so the caller goes straight on without `show`
    // being called.
    while (Clock::Now() < end) {
        show(end - Clock::Now());
        co_await engine::RealSeconds(kTickSeconds);
    }
}

}  // namespace

int EventModeUIHandler::SkipCooldownPrice() {
    return RSPrefs::GetInt(RemoteKeysContainer::skipEventCooldownPrice);
}

GameModeTypes EventModeUIHandler::event() const {
    return _parameters.eventType;
}

bool EventModeUIHandler::IsActive() {
    const GameEventState state = EventModesPrefs::LoadEventState(event());
    if (state == GameEventState::Disabled) return false;
    // An owed last look keeps an expired event active, so that OnEventActive can still present it.
    if (IsDurationEnd() && !IsOwedLastLook()) {
        EventModesPrefs::StopEvent(event());
        return false;
    }
    if (state == GameEventState::Cooldown) {
        _isCooldown = Clock::Now() <= _parameters.cooldownEndTime();
        if (!_isCooldown) EventModesPrefs::StopEventCooldown(event());
    }
    return true;
}

void EventModeUIHandler::CreateUI(engine::Node& openButtonsParent, engine::Node& popUpParent) {
    _openButton = _parameters.openPopUpButton.Instantiate(openButtonsParent);
    _popUp = _parameters.popUp.Instantiate(popUpParent);
    _openButton->Init(*_popUp);
    _popUp->Init(*this);
}

void EventModeUIHandler::OnEventActive(EventStartConfig config) {
    if (config.isNeedPopup && !IsClaimedAllRewards()) _popUp->Greet(config.interactableFade);
    UpdateButton();
    // The last look replaces the countdowns: the event then ends when the popup closes.
    if (IsOwedLastLook() && IsDurationEnd()) return ShowLastLook();
    if (_isCooldown && !IsCompleted()) _cooldownTimer = engine::Runner::StartFor(*this, CooldownTimer());
    RestartTimer();
}

void EventModeUIHandler::RestartTimer() {
    if (_isWithdrawn) return;
    // The running countdown took its end time when it began, so an extension needs a new one. The
    // old one must stop first, or it would end the event at the former time.
    _durationTimer.Stop();
    _durationTimer = engine::Runner::StartFor(*this, DurationTimer());
}

void EventModeUIHandler::Withdraw() {
    _isWithdrawn = true;
    _durationTimer.Stop();
    _cooldownTimer.Stop();
    // OnEventEnd withdraws too, so closing the popup later must not end the event a second time.
    _lastLook.Disconnect();
    _popUp->ToEventCompleteState();
    _popUp->HideDurationTimer();
    _openButton->node().SetActive(false);
}

// Only this path starts a cooldown. A bought match leaves the stored one as it is.
void EventModeUIHandler::OnPlayEvent() {
    StartMatch();
    EventModesPrefs::StartEventCooldown(event());
}

bool EventModeUIHandler::SkipCooldownForHard() {
    if (!Money::hardMoney().CheckIsHave(SkipCooldownPrice())) return false;
    Money::hardMoney().Spend(SkipCooldownPrice());
    StartMatch();
    return true;
}

void EventModeUIHandler::OnCooldownEnd() {
    // Both countdowns can run out together, and the end of the event then takes precedence over
    // offering a new match.
    if (IsDurationEnd()) return OnEventEnd();
    LeaveCooldownLook();
    EventModesPrefs::StopEventCooldown(event());
}

void EventModeUIHandler::LeaveCooldownLook() {
    _isCooldown = false;
    UpdateButton();
    _popUp->UpdateButtons();
}

void EventModeUIHandler::UpdateButton() {
    using enum OpenEventModePopUpButton::Look;
    // Complete outranks the cooldown. An event that is completed but has rewards left to claim
    // stays Active even during a cooldown.
    _openButton->SetLook(IsClaimedAllRewards() ? Complete : _isCooldown && !IsCompleted() ? Inactive : Active);
}

bool EventModeUIHandler::IsDurationEnd() const {
    return _parameters.endTime() < Clock::Now();
}

void EventModeUIHandler::ShowLastLook() {
    Withdraw();
    _lastLook = _popUp->onHide.Connect(this, &EventModeUIHandler::OnEventEnd);
}

void EventModeUIHandler::OnEventEnd() {
    Withdraw();
    EventModesPrefs::StopEvent(event());
    // Listeners are moved out before the call, so a further end finds none. They run last and see
    // the event already stopped.
    std::exchange(onComplete, {}).Emit();
}

void EventModeUIHandler::StartMatch() {
    // An event that ended behind the loading screen could reset the progress that the match is about to read.
    _durationTimer.Stop();
    _cooldownTimer.Stop();
    playerStartedPlaying.Emit();
    StartGame::StartEventMode(_parameters.locationData(), event(), BuildIndex(_parameters.sceneId));
}

engine::Routine EventModeUIHandler::DurationTimer() {
    co_await CountDownTo(_parameters.endTime(), [this](engine::TimeSpan left) { _popUp->SetDuration(left); });
    OnEventEnd();
}

engine::Routine EventModeUIHandler::CooldownTimer() {
    co_await CountDownTo(_parameters.cooldownEndTime(), [this](engine::TimeSpan left) {
        _openButton->SetCooldown(left);
        _popUp->SetCooldown(left);
    });
    OnCooldownEnd();
}

}  // namespace nebrix
