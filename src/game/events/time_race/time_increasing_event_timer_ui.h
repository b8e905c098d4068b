#pragma once

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/hud/timers/start_timer.h"

namespace engine {
class AudioSource;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class GameManager;

/// The time race's countdown. Unlike the match clock it can gain time, and then takes its warning back.
class TimeIncreasingEventTimerUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Runs on game time, and tells the manager when it reaches zero.
    void StartTimer(GameManager& gameManager, int initialSeconds);
    /// The label follows at its next tick.
    void IncreaseSeconds(int value);

private:
    void OnDisable() override;
    engine::Routine CountDown(engine::Ref<GameManager> gameManager);
    void StartWarning();
    void StopWarning();

    engine::Ref<engine::Label> _timerText;
    engine::Template<> _addTimeParticlePrefab;
    engine::Color _lowTimeColor;

    engine::Ref<engine::AudioSource> _lessTimeAudioSource;
    engine::Color _mainColor;
    int _currentSeconds = 0;
    bool _isWarning = false;
};

}  // namespace nebrix
