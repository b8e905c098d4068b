/*
 * Shows the popup with one way to pay, coins or hard money as a remote flag decides, and switches
 * the top bar to match while it is open. Opening saves the bar's state and Close puts it back.
 * GameEnergy holds the panel and signals changes, which close it once there is nothing left to
 * refill.
 */
#include "game/economy/energy/energy_popup_panel.h"

#include "engine/scene/scenes.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/game_energy.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {

ENGINE_COMPONENT(EnergyPopupPanel);

void EnergyPopupPanel::Describe(engine::Fields& fields) {
    fields.Required("hardMoneyButton", _hardMoneyButton);
    fields.Required("coinsButton", _coinsButton);
    fields.Required("zenStartButton", _zenStartButton);
    fields.Operation("Close", this, &EnergyPopupPanel::Close);
    fields.Operation("PlayZen", this, &EnergyPopupPanel::PlayZen);
}

void EnergyPopupPanel::OnCreate() {
    GameEnergy::SetEnergyPanel(*this);
    // Connected for the panel's whole life, so it also fires while the popup is hidden.
    GameEnergy::onChanged().Connect(this, &EnergyPopupPanel::CloseWhenFull);
    // The popup outlives scenes, but was opened for this one.
    engine::Scenes::onUnloaded().Connect(this, [this] { node().SetActive(false); });
}

void EnergyPopupPanel::Open() {
    if (GameEnergy::IsEnable()) node().SetActive(true);
}

void EnergyPopupPanel::OnEnable() {
    // Must be read before Redraw, which replaces the bar's state.
    if (const auto bar = ApplicationController::topBar) _previousState = bar->staticState();
    // Free play is a way out of the map, but not of a match.
    _zenStartButton->SetActive(engine::Scenes::currentIndex() == BuildIndex(BuildScenes::Map));
    Redraw();
}

void EnergyPopupPanel::Close() {
    // Changes of energy reach this while the popup is hidden; without the test they would put an
    // outdated state on the top bar.
    if (!node().activeSelf()) return;
    node().SetActive(false);
    if (const auto bar = ApplicationController::topBar) bar->SetStaticState(_previousState, true);
}

void EnergyPopupPanel::Redraw() {
    const bool isCoins = RSController::RSGetRemoteBool(RemoteKeysContainer::isEnergyCoins);
    _coinsButton->SetActive(isCoins);
    _hardMoneyButton->SetActive(!isCoins);
    if (const auto bar = ApplicationController::topBar) {
        // Shows the currency that pays next to the energy, combined as flags.
        bar->SetStaticState((isCoins ? TopBarState::SoftMoney : TopBarState::HardMoney) | TopBarState::Energy, false);
    }
}

void EnergyPopupPanel::CloseWhenFull() {
    // Energy being switched off closes it too, even below the maximum.
    if (EnergyPrefs::IsOrAboveMax() || !GameEnergy::IsEnable()) Close();
}

void EnergyPopupPanel::PlayZen() {
    // Closed first, so the top bar is restored before the other menu loads.
    Close();
    StartGame::LoadDzenMenu();
}

}  // namespace nebrix
