/*
 * Reads the design data of energy from one asset and lets the remote configuration override part
 * of it. GameEnergy takes its refill period and its on/off default from these getters. Reading the
 * minutes can also write them to EnergyPrefs.
 */
#include "game/economy/energy/energy_settings_container.h"

#include "engine/data/asset.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/energy/energy_prefs.h"

namespace nebrix {

ENGINE_RECORD(EnergySettingsContainer);

EnergySettingsContainer& EnergySettingsContainer::LoadFromResources() {
    return engine::LoadAsset<EnergySettingsContainer>("energy_containter");
}

void EnergySettingsContainer::Describe(engine::Fields& fields) {
    fields.Required("enableOnOldUsers", enableOnOldUsers);
    fields.Optional("enableOnNewUsers", _enableOnNewUsers);
    // The countdown shows no hours.
    fields.Required("minutesToReset", minutesToReset).Range(0, 59);
    fields.Optional("secondsToReset", _secondsToReset).Range(0, 59);
    fields.Required("priceResetAllStars", priceResetAllStars).Range(0);
    fields.Required("energyCountForReward", _energyCountForReward).Range(1);
}

// Holds the period still during a refill, because GameEnergy derives unit times from the stored
// end and this period. With 20 kept and a remote value of 30, a running refill still gets 20. Once
// its end time is removed, the next call saves and returns 30.
int EnergySettingsContainer::GetMinutesToReset() const {
    const int remote = RSController::RSGetRemoteInt(RemoteKeysContainer::energyFillTime);
    // A time kept by an earlier release, before the range held, gives way.
    if (EnergyPrefs::HasTimeToReset()) {
        const int kept = EnergyPrefs::LoadMinutesToReset(remote);
        if (RemoteKeysContainer::energyFillTime.Accepts(kept)) return kept;
    }
    EnergyPrefs::SaveMinutesToReset(remote);
    return remote;
}

bool EnergySettingsContainer::GetEnableOnOldUsers() const {
    return RSController::RSGetRemoteBool(RemoteKeysContainer::energyIsOldUsers);
}

int EnergySettingsContainer::GetPriceResetAllCoins() const {
    return RSController::RSGetRemoteInt(RemoteKeysContainer::energyMaxFillPrice);
}

int EnergySettingsContainer::GetPriceResetAllHard() const {
    return RSPrefs::GetInt(RemoteKeysContainer::energyMaxFillPriceHard);
}

}  // namespace nebrix
