/*
 * Counts a match down second by second, warns while little time is left and ends the match at
 * zero. StartTimer launches CountDown, which lowers _currentSeconds at each tick, while
 * IncreaseSeconds may raise it between two ticks. The loop looks at the value anew each time, so
 * added seconds delay the end and can also take the warning back.
 */
#include "game/events/time_race/time_increasing_event_timer_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/hud_support.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"

namespace nebrix {
namespace {

constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;

}  // namespace

ENGINE_COMPONENT(TimeIncreasingEventTimerUI);

void TimeIncreasingEventTimerUI::Describe(engine::Fields& fields) {
    fields.Required("timerText", _timerText);
    fields.Required("addTimeParticlePrefab", _addTimeParticlePrefab);
    fields.Required("lowTimeColor", _lowTimeColor);
}

void TimeIncreasingEventTimerUI::StartTimer(GameManager& gameManager, int initialSeconds) {
    // Read before a warning can tint the label, since StopWarning puts this colour back.
    _mainColor = _timerText->color();
    _currentSeconds = initialSeconds;
    StartRoutine(CountDown(gameManager));
}

void TimeIncreasingEventTimerUI::IncreaseSeconds(int value) {
    // The running loop picks this up: with 1 second left, a gain of 5 makes 6, and the next tick
    // shows 5.
    _currentSeconds += value;
    _addTimeParticlePrefab.Instantiate(node());
}

void TimeIncreasingEventTimerUI::OnDisable() {
    // Needed when the match stops during a warning, since StopWarning is called from the countdown
    // alone.
    AudioSystem::StopLoop(_lessTimeAudioSource);
}

engine::Routine TimeIncreasingEventTimerUI::CountDown(engine::Ref<GameManager> gameManager) {
    const int lowTime = ApplicationController::settingsContainer().timeLastToPlaySoundTicks;
    for (; _currentSeconds > 0; --_currentSeconds) {
        _timerText->SetText(FormatClock(_currentSeconds));
        // Counts ticks and not the clock's value, so gained time is included: 60 seconds at the
        // start and 10 gained make 70 when the clock runs out.
        LocalInformation::roundTime += 1;
        // Equality changes nothing in either test: with a low time of 10 the warning starts at 9
        // and stops at 11, and at 10 it stays as it was.
        if (!_isWarning && _currentSeconds < lowTime) StartWarning();
        if (_isWarning && _currentSeconds > lowTime) StopWarning();
        co_await engine::Seconds(1);
    }
    gameManager->EndGameElimination();
}

void TimeIncreasingEventTimerUI::StartWarning() {
    _isWarning = true;
    _lessTimeAudioSource = AudioSystem::PlayLoop(AudioSystem::action().lessTime);
    GameControllerInstance::FadeBackMusic(true);
    engine::ScaleTo(node(), kPulseScale, kPulseSeconds).Loops(engine::Tween::kForever, engine::LoopType::Yoyo);
    _timerText->Tint(_lowTimeColor, kPulseSeconds);
}

void TimeIncreasingEventTimerUI::StopWarning() {
    _isWarning = false;
    AudioSystem::StopLoop(_lessTimeAudioSource);
    GameControllerInstance::UnFadeBackMusic();
    // The pulse loops forever, so it is killed before the scale is reset, or it would go on
    // changing the scale.
    engine::Tween::KillAllOf(node());
    node().SetLocalScale(engine::Vec3(1));
    _timerText->SetColor(_mainColor);
}

}  // namespace nebrix
