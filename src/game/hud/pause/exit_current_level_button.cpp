/*
 * Lets the player leave the level, charging energy where the level requires it. Both buttons end
 * in ExitCurrentLevel; the confirming one first goes through the shared ConfirmPanel when there is
 * something to lose.
 */
#include "game/core/controls/base_button_listener.h"
#include "game/core/scenes/start_game.h"
#include "game/economy/energy/game_energy.h"
#include "game/hud/pause/confirm_panel.h"

namespace nebrix {

struct ExitCurrentLevelController {
    /// Leaves for the map. Giving up a level that costs energy takes a unit, whatever the count.
    static void ExitCurrentLevel() {
        // Once the scene change is loading, further clicks stop here, before they could take a
        // second unit of energy.
        if (StartGame::IsLoading()) return;
        if (GameEnergy::HaveToLoseEnergyOnThisLevel()) GameEnergy::LoseEnergy();
        StartGame::UnloadLocation();
    }
};

class ExitCurrentLevelButton : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        BaseButtonListener::Describe(fields);
        fields.Optional("loseEnergyIcon", _loseEnergyIcon);
    }

private:
    void OnEnable() override {
        // Refreshed on each enable, since the cost belongs to the current level; the icon itself
        // is optional.
        if (_loseEnergyIcon) _loseEnergyIcon->SetActive(GameEnergy::HaveToLoseEnergyOnThisLevel());
    }

    void OnClick() override { ExitCurrentLevelController::ExitCurrentLevel(); }

    engine::Ref<engine::Node> _loseEnergyIcon;
};

/// Asks first when leaving costs energy.
class ConfirmExitCurrentLevelButton final : public ExitCurrentLevelButton {
public:
    void Describe(engine::Fields& fields) override {
        ExitCurrentLevelButton::Describe(fields);
        fields.Required("confirmPanelContext", _confirmPanelContext);
    }

private:
    void OnClick() override {
        if (!GameEnergy::HaveToLoseEnergyOnThisLevel()) return ExitCurrentLevelController::ExitCurrentLevel();
        // The panel gets the same static function that the plain button calls, so the cost is
        // worked out again at the moment of confirming.
        _confirmPanelContext->GetConfirmPanel().Show(&ExitCurrentLevelController::ExitCurrentLevel);
    }

    engine::Ref<ConfirmPanelContext> _confirmPanelContext;
};

ENGINE_COMPONENT(ExitCurrentLevelButton);
ENGINE_COMPONENT(ConfirmExitCurrentLevelButton);

}  // namespace nebrix
