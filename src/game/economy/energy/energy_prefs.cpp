/*
 * Reads and writes the state of energy directly in preferences, with no copy in memory, so every
 * call sees the latest stored value. Missing entries get their defaults here, while limits on the
 * count are left to the callers.
 */
#include "game/economy/energy/energy_prefs.h"

#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

// Applies until ChangeMaxEnergy has stored another maximum.
constexpr int MAX_ENERGY = 5;
constexpr std::string_view COUNT_ACTIVE_ENERGY = "CountEnergy";
constexpr std::string_view MAX_ENERGY_PREF = "MaxEnergyValue";
constexpr std::string_view TIMER = "EnergyTimer";
constexpr std::string_view MINUTES_TO_RESET_ENERGY = "MinutesToResetEnergy";
constexpr std::string_view UNLIMITED_ENERGY = "UnlimitedEnergy";
constexpr std::string_view IS_ENABLE_ENERGY = "IsEnableEnergyForPlayer";

}  // namespace

int EnergyPrefs::LoadCount() {
    // With nothing stored, a new player starts full, at 5 of 5.
    return Prefs().GetInt(COUNT_ACTIVE_ENERGY, getMaxEnergy());
}

void EnergyPrefs::SaveCount(int count) {
    Prefs().SetInt(COUNT_ACTIVE_ENERGY, count);
}

int EnergyPrefs::getMaxEnergy() {
    return Prefs().GetInt(MAX_ENERGY_PREF, MAX_ENERGY);
}

// The order matters: with no stored count and a maximum going from 5 to 10, 5 is saved first and
// the player has 5 of 10. The other way round the count would read as 10.
void EnergyPrefs::ChangeMaxEnergy(int maximum) {
    // A count that was never stored reads as the maximum, and must not move with it.
    SaveCount(LoadCount());
    Prefs().SetInt(MAX_ENERGY_PREF, maximum);
}

std::optional<engine::DateTime> EnergyPrefs::TryLoadTimeToReset() {
    return engine::DateTime::Parse(Prefs().GetString(TIMER));
}

void EnergyPrefs::SaveTimeToReset(engine::DateTime fullTime) {
    Prefs().SetString(TIMER, fullTime.ToString());
}

void EnergyPrefs::RemoveTimeToReset() {
    // Deleting the key is what makes HasTimeToReset false.
    Prefs().DeleteKey(TIMER);
}

int EnergyPrefs::LoadMinutesToReset(int fallback) {
    return Prefs().GetInt(MINUTES_TO_RESET_ENERGY, fallback);
}

void EnergyPrefs::SaveMinutesToReset(int minutes) {
    Prefs().SetInt(MINUTES_TO_RESET_ENERGY, minutes);
}

bool EnergyPrefs::LoadIsEnable(bool firstAnswer) {
    // Tests for the key, not the value, so that a stored false isn't taken for a missing answer
    // and overwritten. SaveIsEnable can still change it later.
    if (!Prefs().HasKey(IS_ENABLE_ENERGY)) SaveIsEnable(firstAnswer);
    return Prefs().GetBool(IS_ENABLE_ENERGY);
}

void EnergyPrefs::SaveIsEnable(bool isEnable) {
    Prefs().SetBool(IS_ENABLE_ENERGY, isEnable);
}

bool EnergyPrefs::LoadUnlimitedEnergy() {
    return Prefs().GetInt(UNLIMITED_ENERGY) == 1;
}

void EnergyPrefs::SaveUnlimitedEnergy(bool isUnlimited) {
    Prefs().SetBool(UNLIMITED_ENERGY, isUnlimited);
}

}  // namespace nebrix
