/*
 * Keeps the energy count and one stored time, the moment when the count will be full. The time of
 * the next unit is worked out from that moment, the period and the missing units, so nothing has
 * to run while the game is closed. Units that come due enter the count only in CreditDueUnits,
 * which is why the check before a match and the loss of a unit call it first. Changes are
 * announced through one signal, to which the views connect.
 */
#include "game/economy/energy/game_energy.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/energy_popup_panel.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/energy_settings_container.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/older_save.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {
namespace {

using engine::Clock;

bool IsEventMatch() {
    const auto& location = ApplicationController::gameController;
    return location && location->modeHandler && GameModeExtension::IsEvent(location->modeHandler->type());
}

constinit engine::Ref<EnergyPopupPanel> energyPanel;

}  // namespace

const EnergySettingsContainer& GameEnergy::getSettings() {
    return EnergySettingsContainer::LoadFromResources();
}

bool GameEnergy::IsEnable() {
    // Tested first, so the stored answer is neither read nor made while unlimited energy is owned.
    if (EnergyPrefs::LoadUnlimitedEnergy()) return false;
    return EnergyPrefs::LoadIsEnable(OlderSave::Exists() ? getSettings().GetEnableOnOldUsers()
                                                         : getSettings().GetEnableOnNewUsers());
}

void GameEnergy::BuyUnlimited() {
    EnergyPrefs::SaveUnlimitedEnergy(true);
    UpdateViews();
}

void GameEnergy::ConfiscateUnlimited() {
    EnergyPrefs::SaveUnlimitedEnergy(false);
    UpdateViews();
}

bool GameEnergy::HaveToLoseEnergyOnThisLevel() {
    // An event's match is paid for on the map; the story's frontier level is not the one being played.
    if (ApplicationController::isDzen || IsEventMatch()) return false;
    // The last level has no next one, so there the completion of the map decides.
    if (IsOpenedNextLevel(MapsDataBase::currentMap, MapsDataBase::currentLevel)) return false;
    return !MapsDataBase::GetMap(MapsDataBase::currentMap).isLastLevelCompleted();
}

bool GameEnergy::IsOpenedNextLevel(int mapId, int levelId) {
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    // The bound comes first, so GetLevel is not asked past the end: of 10 levels, levelId 9 gives
    // false.
    return levelId + 1 < map.levelsCount() && map.GetLevel(levelId + 1).isOpen;
}

bool GameEnergy::IsHaveEnoughtEnergy() {
    if (!IsEnable()) return true;
    // Without this a player could be turned away while a unit is already due.
    CreditDueUnits();
    if (EnergyPrefs::LoadCount() > 0) return true;

    RateUsController::SetRateUsScore(0);
    OpenEnergyPanel();
    BaseAnalyticsController::SendCustom("energy_tryPlayNoEnergy", {{"Value", 1}});
    return false;
}

void GameEnergy::LoseEnergy() {
    engine::Log::Info("LOSE ENERGY");
    CreditDueUnits();
    EnergyPrefs::SaveCount(EnergyPrefs::LoadCount() - 1);
    // A surplus unit does not come back.
    if (!EnergyPrefs::IsOrAboveMax()) {
        const engine::TimeSpan period = RefillPeriod();
        // With no refill running, the end is counted from now. From a full count, the first loss
        // sets the end one period ahead and a second loss two, while the next unit stays due after
        // one.
        EnergyPrefs::SaveTimeToReset(EnergyPrefs::TryLoadTimeToReset().value_or(Clock::Now()) + period);
    }
    UpdateViews();
}

void GameEnergy::AddEnergy(int amount) {
    if (!IsEnable()) return;
    EnergyPrefs::SaveCount(EnergyPrefs::LoadCount() + amount);
    if (EnergyPrefs::IsOrAboveMax()) {
        EnergyPrefs::RemoveTimeToReset();
    } else if (const auto fullTime = EnergyPrefs::TryLoadTimeToReset()) {
        // Moving the end by the added units keeps the next unit's time. With a maximum of 5, a
        // count of 2, a period of 10 minutes and the end at 12:30, the next unit is due at 12:10.
        // Adding 1 moves the end to 12:20, and the next unit is still due at 12:10.
        EnergyPrefs::SaveTimeToReset(*fullTime - RefillPeriod() * amount);
    }
    UpdateViews();
}

void GameEnergy::SetEnergy(int count) {
    if (!IsEnable()) return;
    // Removed before RefillPeriod is asked, so that the new refill uses the current remote minutes
    // and not the kept ones.
    EnergyPrefs::RemoveTimeToReset();
    EnergyPrefs::SaveCount(count);
    const int missing = EnergyPrefs::getMaxEnergy() - count;
    if (missing > 0) EnergyPrefs::SaveTimeToReset(Clock::Now() + RefillPeriod() * missing);
    UpdateViews();
}

void GameEnergy::ChangeMaxEnergy(int maximum) {
    if (!IsEnable()) return;
    const int gain = maximum - EnergyPrefs::getMaxEnergy();
    EnergyPrefs::ChangeMaxEnergy(maximum);
    AddEnergy(gain);
}

void GameEnergy::TakeBackMaxEnergy(int maximum) {
    if (IsEnable()) CreditDueUnits();
    const int raise = EnergyPrefs::getMaxEnergy() - maximum;
    if (raise <= 0) return;
    const int count = EnergyPrefs::LoadCount();
    // Read before the maximum and the count change, since NextUnitTime depends on both. Without a
    // stored end it would answer now, so that case stays empty and gets a full period below.
    const std::optional<engine::DateTime> nextUnit =
        EnergyPrefs::TryLoadTimeToReset() ? NextUnitTime() : std::optional<engine::DateTime>();
    // Going from 7 back to 5 turns a count of 4 into 2 and a count of 1 into 0. A count already
    // below zero stays as it is.
    const int left = std::max(count - raise, std::min(count, 0));
    EnergyPrefs::ChangeMaxEnergy(maximum);
    EnergyPrefs::SaveCount(left);
    if (const int missing = maximum - left; missing > 0)
        EnergyPrefs::SaveTimeToReset(nextUnit.value_or(Clock::Now() + RefillPeriod()) + RefillPeriod() * (missing - 1));
    else
        EnergyPrefs::RemoveTimeToReset();
    UpdateViews();
}

void GameEnergy::Refill() {
    EnergyPrefs::RemoveTimeToReset();
    EnergyPrefs::SaveCount(EnergyPrefs::getMaxEnergy());
    UpdateViews();
}

engine::TimeSpan GameEnergy::RefillPeriod() {
    return engine::TimeSpan::FromParts(0, 0, getSettings().GetMinutesToReset(), getSettings().GetSecondsToReset());
}

void GameEnergy::CreditDueUnits() {
    const int before = EnergyPrefs::LoadCount();
    // Saving a unit moves the next due time on by one period. With a maximum of 5, a count of 2,
    // 10 minutes and the end at 12:30, a call at 12:15 credits the unit of 12:10 and stops at that
    // of 12:20.
    for (auto due = NextUnitTime(); due && *due <= Clock::Now(); due = NextUnitTime()) {
        EnergyPrefs::SaveCount(EnergyPrefs::LoadCount() + 1);
    }
    if (EnergyPrefs::IsOrAboveMax()) EnergyPrefs::RemoveTimeToReset();
    // The signal leads EnergyView back into this method. Emitting only after a change ends that
    // recursion.
    if (EnergyPrefs::LoadCount() != before) UpdateViews();
}

std::optional<engine::DateTime> GameEnergy::NextUnitTime() {
    if (EnergyPrefs::IsOrAboveMax()) return std::nullopt;
    const auto fullTime = EnergyPrefs::TryLoadTimeToReset();
    // Below the maximum with no stored end, the missing units count as due at once, so crediting
    // fills the count.
    if (!fullTime) return Clock::Now();
    const int unitsAfterNext = EnergyPrefs::getMaxEnergy() - EnergyPrefs::LoadCount() - 1;
    return *fullTime - RefillPeriod() * unitsAfterNext;
}

void GameEnergy::UpdateViews() {
    onChanged().Emit();
}

engine::Signal<>& GameEnergy::onChanged() {
    static engine::Signal<> signal;
    return signal;
}

void GameEnergy::SetEnergyPanel(EnergyPopupPanel& panel) {
    energyPanel = panel;
}

void GameEnergy::OpenEnergyPanel() {
    if (energyPanel) energyPanel->Open();
}

void GameEnergy::CloseEnergyPanel() {
    if (energyPanel) energyPanel->Close();
}

AsyncCancellation GameEnergy::StartCollectAnimation() {
    static CollectAnimation animation;
    return animation.Start();
}

}  // namespace nebrix
