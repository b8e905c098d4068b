#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace nebrix {

class AsyncCancellation;
class EnergyPopupPanel;
class EnergySettingsContainer;

/// Energy limits how often the newest level of a location can be lost. Units return one a period by the wall
/// clock, so also while the game is closed.
class GameEnergy {
public:
    static const EnergySettingsContainer& getSettings();

    /// Whether energy applies to this player. The first answer sticks, unless unlimited energy is bought.
    static bool IsEnable();
    static void BuyUnlimited();
    static void ConfiscateUnlimited();

    /// Only the frontier level of an unfinished location costs energy, and no event's match.
    static bool HaveToLoseEnergyOnThisLevel();
    static bool IsOpenedNextLevel(int mapId, int levelId);
    /// Opens the refill popup when it answers false.
    static bool IsHaveEnoughtEnergy();

    static void LoseEnergy();
    /// May exceed the maximum.
    static void AddEnergy(int amount);
    static void SetEnergy(int count);
    static void ChangeMaxEnergy(int maximum);
    /// A refund takes back a raise of the maximum to `maximum`, also while energy is off, and as many units as the
    /// raise gave, down to none at most; the next unit keeps its time.
    static void TakeBackMaxEnergy(int maximum);
    /// Fills up to the maximum and ends the refill.
    static void Refill();

    static engine::TimeSpan RefillPeriod();
    /// Credits every unit that has come due, and refreshes the views if there was one.
    static void CreditDueUnits();
    /// When the next unit returns; nothing when the count is full.
    static std::optional<engine::DateTime> NextUnitTime();

    /// Tells the views that the count, the maximum or the refill changed.
    static void UpdateViews();
    static engine::Signal<>& onChanged();

    static void SetEnergyPanel(EnergyPopupPanel& panel);
    static void OpenEnergyPanel();
    static void CloseEnergyPanel();

    /// Cancels the token of the running flight of energy icons.
    static AsyncCancellation StartCollectAnimation();
};

}  // namespace nebrix
