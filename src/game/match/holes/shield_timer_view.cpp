/*
 * Shows how many seconds the match clock still has to run to its half time. Init hides the node,
 * starts a routine that rewrites the text every frame, and waits for two signals: the start of
 * play shows the view, and the permission to eat enemies stops the countdown and hides it.
 */
#include "game/match/holes/shield_timer_view.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/hud/timers/start_timer.h"

namespace nebrix {

ENGINE_COMPONENT(ShieldTimerView);

void ShieldTimerView::Describe(engine::Fields& fields) {
    fields.Required("timeText", _timeText);
    fields.Required("showAnimation", _showAnimation);
    fields.Required("hideAnimation", _hideAnimation);
}

void ShieldTimerView::Init() {
    node().SetActive(false);
    StartTimer::onPlay().Connect(this, &ShieldTimerView::Show);
    StartTimerListening();
    Messenger::AddListener(GameEventsBoosters::DO_EAT_ENEMIES, this, &ShieldTimerView::StopTimerAndHide);
}

void ShieldTimerView::Show() {
    // One showing per Init: a later start signal no longer reaches this view.
    StartTimer::onPlay().Disconnect(this);
    node().SetActive(true);
    _showAnimation->Play();
}

void ShieldTimerView::Hide() {
    _hideAnimation->Play(engine::WhileAlive(this, [this] { node().SetActive(false); }));
}

void ShieldTimerView::StopTimerAndHide() {
    StopTimerListening();
    Hide();
}

void ShieldTimerView::StartTimerListening() {
    _countdown.Stop();
    _countdown = engine::Runner::StartFor(*this, FollowClock());
}

void ShieldTimerView::StopTimerListening() {
    _countdown.Stop();
    // Written after the stop, or the routine could overwrite the zero.
    UpdateShieldText(0);
}

void ShieldTimerView::UpdateShieldText(int seconds) {
    _timeText->SetText(std::to_string(seconds));
}

engine::Routine ShieldTimerView::FollowClock() {
    while (true) {
        if (const auto& clock = LocalInformation::actionTimer) {
            // With 90 seconds on the clock and a half time of 60 it shows 30; from 60 downwards it
            // stays at 0.
            UpdateShieldText(std::max(clock->totalSeconds() - clock->halfTime(), 0));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace nebrix
