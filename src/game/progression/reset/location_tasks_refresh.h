#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/time/timer_utility.h"

namespace engine {
class Label;
}

namespace nebrix {

class DecreaseMapResetCooldownTimeButton;

/// The buttons of the location reset menu. A location is short of stars, ready, or cooling down from its last reset.
class LocationTasksRefresh final : public engine::Component {
public:
    /// Shows the bonus that the last reset left waiting, once.
    static void TryGetResetBonus();

    void Describe(engine::Fields& fields) override;

    /// `selectCard` runs when the location is reset.
    void Init(int mapId, std::function<void()> selectCard);
    void RefreshLocationTasks();
    /// For a rewarded advertisement.
    void DecreaseCooldown();
    void StopCooldownTimer() { _cancellation.Cancel(); }

private:
    enum class State { Inactive, Active, Cooldown };

    void OnDisable() override { StopCooldownTimer(); }
    void Evaluate();
    void EndCooldown();
    void SetState(State state);
    void StartCooldownTimer();

    engine::Ref<engine::Node> _activeButton;
    engine::Ref<engine::Node> _inactiveButton;
    engine::Ref<engine::Node> _cooldownButton;
    engine::Ref<engine::Node> _adButton;
    std::vector<engine::Ref<engine::Label>> _starsCountText;
    engine::Ref<engine::Label> _tasksCountParams;
    engine::Ref<engine::Label> _cooldownTime;
    engine::Ref<DecreaseMapResetCooldownTimeButton> _decreaseCooldownButton;
    engine::Ref<DecreaseMapResetCooldownTimeButton> _decreaseCooldownInactiveButton;

    int _selectedMapId = 0;
    int _goalTaskCount = 0;
    std::function<void()> _selectedCard;
    AsyncCancellation _cancellation;
};

}  // namespace nebrix
