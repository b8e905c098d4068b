/*
 * Drives the match clock with one routine that counts either down to the end of the match or up
 * without limit. Starting a clock stops the routine of the previous one, so two never tick
 * together. A countdown triggers its half-time step and its low-time warning once each, and both
 * directions emit onSecondPassed after every second. At zero the countdown calls the GameManager,
 * so Init has to come before that.
 */
#include "game/hud/timers/action_timer_ui.h"

#include "engine/base/log.h"
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/context_hub.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/hud/hud_support.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

constexpr engine::Color kLowTimeColor{1, 0, 0, 1};
constexpr float kPulseSeconds = 0.3f;

bool IsFirstGameOutsideTutorial() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return !(tutorial && tutorial->isTutorialActive()) && UserStatsPrefs::IsFirstGame();
}

bool IsLowTime(int seconds) {
    // The setting is capped at 60 and the comparison is strict: a setting of 90 warns from 59
    // seconds, a setting of 10 from 9.
    return seconds < std::min(60, ApplicationController::settingsContainer().timeLastToPlaySoundTicks);
}

}  // namespace

ENGINE_COMPONENT(ActionTimerUI);

engine::Signal<>& ActionTimerUI::onSecondPassed() {
    // Created on first use and shared by all timers, so a listener can connect before any timer
    // exists.
    static engine::Signal<> signal;
    return signal;
}

void ActionTimerUI::Describe(engine::Fields& fields) {
    fields.Required("timerText", _timerText);
}

void ActionTimerUI::OnCreate() {
    // The low-time warning tints the label, and StopTimer needs the original color to undo that.
    _mainColor = _timerText->color();
}

void ActionTimerUI::Init(GameManager& gameManager) {
    _gameManager = gameManager;
    GameManager::gameEnd.Connect(this, &ActionTimerUI::TryStopLessTimeAudio);
}

void ActionTimerUI::StartTimer(int totalTime, bool isAdditionalTime) {
    // Additional time keeps its own length even in the first game.
    if (!isAdditionalTime && IsFirstGameOutsideTutorial()) totalTime = Extentions::FirstGameLevelTime();
    _totalSeconds = totalTime;
    // Half of this countdown, rounded down: 125 seconds give 62.
    _halfTime = totalTime / 2;
    StopAllRoutines();
    StartRoutine(CountDown());
}

void ActionTimerUI::StartUnlimitedTimer() {
    StopAllRoutines();
    StartRoutine(CountUp());
}

void ActionTimerUI::RestartTimer(int totalTime) {
    StopTimer();
    StartTimer(totalTime, true);
}

void ActionTimerUI::AddTime() {
    // Needed besides the restart, because StopTimer resets the pulse and the color but leaves the
    // ticking sound on.
    TryStopLessTimeAudio();
    RestartTimer(ApplicationController::settingsContainer().AdditionalTimeBonus());
    AchievementController::OnUseSoloAdditionalTime();
}

void ActionTimerUI::StopTimer() {
    // The pulse is completed, not killed, so that the node does not stay at a scale between 1 and
    // 1.1 times its own. The tint can simply be killed, since the color is set below.
    engine::Tween::CompleteAllOf(node());
    engine::Tween::KillAllOf(*_timerText);
    StopAllRoutines();
    _timerText->SetColor(_mainColor);
}

void ActionTimerUI::TryStopLessTimeAudio() {
    AudioSystem::StopLoop(_lessTimeAudioSource);
}

const std::string& ActionTimerUI::text() const {
    return _timerText->text();
}

engine::Routine ActionTimerUI::CountDown() {
    // Both flags belong to the routine, so every new countdown can reach half time and warn again.
    bool isPastHalfTime = false;
    bool isWarned = false;
    while (true) {
        // The exchange runs only once the time condition holds and then returns false a single
        // time, which makes this a one-off.
        if (_totalSeconds <= _halfTime && !std::exchange(isPastHalfTime, true)) OnHalfTime();
        _timerText->SetText(FormatClock(_totalSeconds));
        LocalInformation::roundTime += 1;
        // Comes after the text is set, so 0:00 is shown before the match ends. A total of zero
        // ends it without any wait.
        if (_totalSeconds <= 0) break;
        if (IsLowTime(_totalSeconds) && !std::exchange(isWarned, true)) WarnOfLowTime();

        co_await engine::Seconds(1);
        --_totalSeconds;
        onSecondPassed().Emit();
    }
    // The ticking is the clock's; it stops at 0:00 even while an offer of more time waits.
    TryStopLessTimeAudio();
    engine::Log::Info("EndGameElimination");
    _gameManager->EndGameElimination();
}

engine::Routine ActionTimerUI::CountUp() {
    for (int seconds = 0;; ++seconds) {
        _timerText->SetText(FormatClock(seconds));
        co_await engine::Seconds(1);
        LocalInformation::roundTime += 1;
        onSecondPassed().Emit();
    }
}

void ActionTimerUI::OnHalfTime() {
    // PvP gets a booster event at half time; every other mode starts the ads instead.
    if (CurrentModeType() == GameModeTypes::PvP) {
        Messenger::Broadcast(GameEventsBoosters::DO_EAT_ENEMIES);
    } else {
        Extentions::StartFirstAds();
    }
}

void ActionTimerUI::WarnOfLowTime() {
    // Stops a loop that is still held before its reference is overwritten, as nothing could stop
    // it afterwards.
    TryStopLessTimeAudio();
    _lessTimeAudioSource = AudioSystem::PlayLoop(AudioSystem::action().lessTime);
    GameControllerInstance::FadeBackMusic(true);
    // An even number of back-and-forth loops ends at the starting scale, which is what StopTimer
    // relies on when it completes the pulse.
    engine::ScaleTo(node(), node().localScale() * 1.1f, kPulseSeconds).Loops(100, engine::LoopType::Yoyo);
    _timerText->Tint(kLowTimeColor, kPulseSeconds);
}

}  // namespace nebrix
