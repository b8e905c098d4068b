#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace nebrix {

class GameManager;

/// The match's clock. It runs on scaled time, so it stands while the match is frozen.
class ActionTimerUI final : public engine::Component {
public:
    static engine::Signal<>& onSecondPassed();

    void Describe(engine::Fields& fields) override;

    void Init(GameManager& gameManager);
    /// Counts down and ends the match at zero. The very first game has a length of its own.
    void StartTimer(int totalTime, bool isAdditionalTime = false);
    void StartUnlimitedTimer();
    void RestartTimer(int totalTime);
    /// Replaces the time left by the additional-time bonus.
    void AddTime();
    void StopTimer();
    void TryStopLessTimeAudio();
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

    /// "m:ss".
    const std::string& text() const;
    int totalSeconds() const { return _totalSeconds; }
    int halfTime() const { return _halfTime; }

private:
    void OnCreate() override;
    void OnDestroy() override { TryStopLessTimeAudio(); }
    engine::Routine CountDown();
    engine::Routine CountUp();
    static void OnHalfTime();
    void WarnOfLowTime();

    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::AudioSource> _lessTimeAudioSource;
    engine::Ref<GameManager> _gameManager;
    engine::Color _mainColor;
    int _totalSeconds = 0;
    int _halfTime = 0;
};

}  // namespace nebrix
