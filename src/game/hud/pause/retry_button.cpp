/*
 * Replays the current level in place and settles its energy cost. PauseFormView calls
 * RetryButton::Initialize, which stores a RestartController for the manager and sets visibility; a
 * click then restarts through that controller, directly or after ConfirmPanel.
 */
#include "game/hud/pause/retry_button.h"

#include "game/core/scenes/start_game.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/game_energy.h"
#include "game/hud/pause/confirm_panel.h"
#include "game/match/flow/game_manager.h"

namespace nebrix {

bool RestartController::IsHaveRestart() {
    // With energy enabled, a count of 2 offers the retry and a count of 1 does not.
    return !GameEnergy::IsEnable() || EnergyPrefs::LoadCount() > 1;
}

bool RestartController::IsNeedLoseEnergy() {
    return GameEnergy::HaveToLoseEnergyOnThisLevel();
}

bool RestartController::TryLoseEnergy() {
    if (!GameEnergy::IsHaveEnoughtEnergy()) return false;
    GameEnergy::LoseEnergy();
    return true;
}

RestartController::RestartController(GameManager& manager) : _manager(manager) {}

void RestartController::TryLoseEnergyAndRestartLevel() const {
    // A free level skips the energy step altogether; where a unit is due, the restart happens only
    // if it was actually taken.
    if (!IsNeedLoseEnergy() || TryLoseEnergy()) RestartLevel();
}

void RestartController::RestartLevel() const {
    if (StartGame::LeaveLocationTakenBack()) return;
    // Needs the manager given to Initialize; a default-constructed controller has none.
    _manager->ReplyGame();
}

void RetryButton::Describe(engine::Fields& fields) {
    BaseButtonListener::Describe(fields);
    fields.Optional("loseEnergyIcon", _loseEnergyIcon);
}

void RetryButton::Initialize(GameManager& manager) {
    _restartController = RestartController(manager);
    // Visibility is set here and not followed up, so a later change in energy shows only after
    // another Initialize.
    node().SetActive(RestartController::IsHaveRestart());
    UpdateIcon();
}

void RetryButton::UpdateIcon() {
    if (_loseEnergyIcon) _loseEnergyIcon->SetActive(RestartController::IsNeedLoseEnergy());
}

/// Asks first when the retry costs energy.
class ConfirmRetryButton final : public RetryButton {
public:
    void Describe(engine::Fields& fields) override {
        RetryButton::Describe(fields);
        fields.Required("confirmPanelContext", _confirmPanelContext);
    }

private:
    void OnClick() override {
        if (!RestartController::IsNeedLoseEnergy()) return _restartController.RestartLevel();
        // The controller is copied into the action, so the panel does not depend on this button's
        // own member when the player confirms.
        _confirmPanelContext->GetConfirmPanel().Show(
            [restart = _restartController] { restart.TryLoseEnergyAndRestartLevel(); });
    }

    engine::Ref<ConfirmPanelContext> _confirmPanelContext;
};

ENGINE_COMPONENT(RetryButton);
ENGINE_COMPONENT(ConfirmRetryButton);

}  // namespace nebrix
