#pragma once

#include "engine/data/record.h"

namespace nebrix {

/// The design data of energy, as the remote configuration overrides it.
class EnergySettingsContainer final : public engine::Record {
public:
    static EnergySettingsContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// The refill period. A remote change applies only while no refill runs.
    int GetMinutesToReset() const;
    int GetSecondsToReset() const { return _secondsToReset; }
    bool GetEnableOnOldUsers() const;
    bool GetEnableOnNewUsers() const { return _enableOnNewUsers; }
    int GetPriceResetAllCoins() const;
    int GetPriceResetAllHard() const;
    int GetEnergyCountForReward() const { return _energyCountForReward; }

    // The in-app defaults of the remote keys.
    bool enableOnOldUsers = true;
    int minutesToReset = 0;
    int priceResetAllStars = 0;

private:
    bool _enableOnNewUsers = true;
    int _secondsToReset = 0;
    int _energyCountForReward = 0;
};

}  // namespace nebrix
