#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace nebrix {

class AchievementProgress;
class AchievementsBase;
enum class BoosterType : uint8_t;

/// Hears what the player has done, and advances the achievements that count it.
class AchievementController {
public:
    // Matches.
    static void OnWin();
    static void OnEatEnemy(int count = 1);
    /// Not for the enemies hunt, whose kills come too easily.
    static void OnEatEnemiesInGame(int kills);
    static void OnEatAll(float seconds);
    static void OnBeenEatenInRoyalBattle();
    static void OnFinishCollectingAdditionalZints(int amount);
    static void OnUseLastChance();
    static void OnUseSoloAdditionalTime();

    // The story.
    static void OnTaskComplete();
    static void OnCompleteLocation(std::string_view sceneLocalizeName);
    static void CheckOpenedLocations();
    static void OnResetProgress();

    // Boosters and skins.
    static void OnUseBooster(BoosterType type, int amount);
    static void OnUpgradeBooster(BoosterType type);
    static void CheckOpenedSkins(int count);
    static void CheckOpenedAbilities();
    static void OnOpenSkinAbility();
    static void CheckSkinsUpgrades(std::string_view skinName);

    // Rewards and events.
    static void OnSpendZints(int amount);
    static void OnDaysLoggedInARow(int days);
    static void OnClaimDailyReward(int day);
    static void OnRouletteSpin();
    static void OnWinVioletRewardInRoulette();
    static void OnCompleteEvent();
    static void OnCompleteOddityStageOneTry();
    static void OnClickInstagram();

    static const AchievementsBase& getBase();
    /// In the catalogue's order, for good: sort a copy.
    static std::vector<AchievementProgress>& GetProgresses(int groupId);
    static bool GetIsAnyRewardAvailable();
    static bool GetIsGroupRewardAvailable(int groupId);

    /// What can be claimed may have changed. Badges listen.
    static engine::Signal<>& notifications();
    static void UpdateNotifications() { notifications().Emit(); }
};

}  // namespace nebrix
