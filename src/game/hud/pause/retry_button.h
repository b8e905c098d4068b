#pragma once

#include "game/core/controls/base_button_listener.h"

namespace nebrix {

class GameManager;

/// Replays the level in place, for a unit of energy where the level costs one.
class RestartController {
public:
    /// A retry is offered while it would leave the player a unit, and always when energy does not apply.
    static bool IsHaveRestart();
    static bool IsNeedLoseEnergy();
    /// Opens the energy panel when there is none to lose.
    static bool TryLoseEnergy();

    RestartController() = default;
    explicit RestartController(GameManager& manager);

    void TryLoseEnergyAndRestartLevel() const;
    void RestartLevel() const;

private:
    engine::Ref<GameManager> _manager;
};

class RetryButton : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(GameManager& manager);

protected:
    void OnClick() override { _restartController.TryLoseEnergyAndRestartLevel(); }

    RestartController _restartController;

private:
    void UpdateIcon();

    engine::Ref<engine::Node> _loseEnergyIcon;
};

}  // namespace nebrix
