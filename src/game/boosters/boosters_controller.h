#pragma once

#include <span>
#include <vector>

#include "engine/base/signal.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

/// All that the player holds of boosters outside a match. Every change is stored at once.
class BoostersController {
public:
    static constexpr int kMaxChosen = 3;

    /// Every kind, in value order.
    static std::span<const BoosterType> boostersTypes();
    /// The nine kinds that can be buttons of the in-match bar.
    static std::span<const BoosterType> actionBoostersTypes();

    // Stock. It has no bounds: whoever spends checks first.
    static int GetBoostersCount(BoosterType type);
    static void AddBooster(BoosterType type, int count = 1);
    static void SetBoosterCount(BoosterType type, int count);
    static void RemoveBooster(BoosterType type);
    /// What one is worth in coins at its present level.
    static int GetBoosterPrice(BoosterType type);
    /// Reports one activation.
    static void UpdateBoostersAchievements(BoosterType type);

    // The choice for the next match, oldest first. A kind stays chosen when its stock runs out.
    static const std::vector<BoosterType>& chosenBoostersList();
    /// Drops the oldest choice when the list is full.
    static void ChooseBooster(BoosterType type);
    static void UnChooseBooster(BoosterType type);

    // Unlocking. Nothing here may be asked before LoadBoostersData.
    /// `openAllBoosters` matters only to a player without saved records.
    static void LoadBoostersData(bool openAllBoosters);
    static bool IsBoosterOpened(BoosterType type);
    /// Unlocks a kind for good: whatever the store takes back later, it stays open.
    static void OpenBooster(BoosterType type);
    /// Unlocks a kind for a purchase from the store, whose refund may lock it again.
    static void OpenBoughtBooster(BoosterType type);
    /// Locks a kind again, as a refund of the purchase that opened it does, and takes it out of the choice.
    static void CloseBooster(BoosterType type);
    /// Open from the start, by the stars the player has or had, or by anything but a purchase from the store.
    static bool IsBoosterOpenedForGood(BoosterType type);
    /// Opens, announces and, while there is room, chooses every kind whose stars are reached.
    static void UnlockBoosters();
    static bool IsBoosterNeedOpenWarning(BoosterType type);
    static void SetIsBoosterNeedWarning(BoosterType type, bool isNeedWarning);
    static bool IsBoosterNeverSeenSinceUnlocked(BoosterType type);
    static void OnBoosterSeenSinceUnlocked(BoosterType type);

    // Upgrade levels, counted from 0. Paying is the caller's business.
    static int GetBoosterLevelIndex(BoosterType type);
    static int GetBoosterMaxLevelIndex(BoosterType type);
    static bool IsBoosterLevelMax(BoosterType type);
    static bool IsAllBoostersLevelMax();
    static void UpgradeBooster(BoosterType type);

    // One-time steps for players of older versions.
    /// Grants the legacy upgrade levels and carries the Killer stock over, each unless it is recorded as done.
    static void MigrateReturningPlayer();
    static bool IsLegacyUserUpgraded();
    static void OnLegacyUserUpgraded();
    static bool IsConvertedKillerToEnemyRadar();
    static void OnConvertedKillerToEnemyRadar();
    static bool IsAddedStarsUnlockUserUpgraded();
    static void OnAddedStarsUnlockUserUpgraded();

    // What the selected skin adds in a match, as of the last ResetActiveSkinBoosts.
    static void ResetActiveSkinBoosts();
    /// Instead, what the best level of the skin's present form adds.
    static void SetMaxSkinBoosts();
    /// Factors: 1 adds nothing.
    static float SpeedKoef();
    static float SizeKoef();
    static float Time();
    /// The numerator of the extra-coin chance.
    static float rewardKoef();

    static engine::Signal<BoosterType>& boosterSelected();
    static engine::Signal<BoosterType>& boosterUnselected();
    static engine::Signal<BoosterType>& boosterUpgraded();
};

}  // namespace nebrix
