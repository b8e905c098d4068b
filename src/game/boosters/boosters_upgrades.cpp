// The upgrade levels of BoostersController, and the one-time steps for players of older versions.

#include "engine/data/asset.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/user_stats.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

// Changing this string or the next would make MigrateReturningPlayer repeat that step for players
// who have already had it.
constexpr std::string_view kLegacyUpgradedKey = "_IS_LEGACY_USER_UPGRADED";
constexpr std::string_view kKillerConvertedKey = "_IS_CONVERTED_KILLER_TO_ENEMY_RADAR";
constexpr std::string_view kStarsUnlockAddedKey = "IS_ADDED_STARS_UNLOCK_USER_UPGRADED_V2";

/// The levels that a player of the version without upgrades is given.
struct LegacyUserBoostersUpgradesBase final : engine::Record {
    void Describe(engine::Fields& fields) override { fields.Required("boostersLevels", boostersLevels); }

    int GetBoosterLevelIndex(BoosterType type) const {
        const int* levelIndex = boostersLevels.Find(type);
        // A kind that is not listed gives -1, which runs no upgrade step in
        // MigrateReturningPlayer, just as 0 does.
        return levelIndex ? *levelIndex : -1;
    }

    engine::OrderedMap<BoosterType, int> boostersLevels;
};

ENGINE_RECORD(LegacyUserBoostersUpgradesBase);

// The key holds the kind's name, so renaming a kind would leave its saved level behind.
std::string LevelKey(BoosterType type) {
    return "_BOOSTER_LEVEL_INDEX_" + engine::EnumName(type);
}

/// May exceed the kind's maximum.
int SavedLevelIndex(BoosterType type) {
    return std::max(Prefs().GetInt(LevelKey(type)), 0);
}

}  // namespace

// The limit is applied on reading and the saved value stays as it is: a saved index of 7 with a
// maximum of 5 reads as 5.
int BoostersController::GetBoosterLevelIndex(BoosterType type) {
    return std::min(SavedLevelIndex(type), GetBoosterMaxLevelIndex(type));
}

int BoostersController::GetBoosterMaxLevelIndex(BoosterType type) {
    return BoosterContainer::LoadFromResources(type).GetMaxLevelIndex();
}

bool BoostersController::IsBoosterLevelMax(BoosterType type) {
    return GetBoosterLevelIndex(type) >= GetBoosterMaxLevelIndex(type);
}

bool BoostersController::IsAllBoostersLevelMax() {
    return std::ranges::all_of(actionBoostersTypes(), &IsBoosterLevelMax);
}

// Raises the saved index, not the limited one, and leaves it to the caller to decide whether the
// kind may be upgraded. The new index is stored before anything is told of it, because
// IsBoosterLevelMax and the listeners read it back from the preferences.
void BoostersController::UpgradeBooster(BoosterType type) {
    const int levelIndex = SavedLevelIndex(type) + 1;
    Prefs().SetInt(LevelKey(type), levelIndex);

    AchievementController::OnUpgradeBooster(type);
    if (IsBoosterLevelMax(type)) RateUsController::AddRateUsScore(1);
    // Indices start at 0 but the reported levels start at 1, so the first upgrade stores index 1
    // and reports level 2.
    BaseAnalyticsController::SendCustom(
        "BoostersUpgrade", {{engine::Format("{0}_Lvl", type),
                             engine::Format("UpgToLvl-{0}_Day-{1}", levelIndex + 1, UserStats::daysOfPlay())}});
    Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
    boosterUpgraded().Emit(type);
}

// Each step has its own flag, which is set once the step is done, so later calls pass over it.
void BoostersController::MigrateReturningPlayer() {
    if (!IsLegacyUserUpgraded()) {
        const auto& legacy =
            engine::LoadAsset<LegacyUserBoostersUpgradesBase>("Boosters/Bases/LegacyUserBoostersUpgradesBase");
        for (const BoosterType type : boostersTypes()) {
            // The levels are added one by one on top of what the player has. A listed index of 3
            // makes three calls of UpgradeBooster, each with its own achievement, analytics and
            // broadcast.
            for (int step = 0; step < legacy.GetBoosterLevelIndex(type); ++step) UpgradeBooster(type);
        }
        OnLegacyUserUpgraded();
    }
    if (!IsConvertedKillerToEnemyRadar()) {
        // The player receives as many radars as there are Killers in stock. The Killer count is
        // not reduced here, so only the flag prevents a second grant.
        AddBooster(BoosterType::EnemyRadar, GetBoostersCount(BoosterType::Killer));
        OnConvertedKillerToEnemyRadar();
    }
}

bool BoostersController::IsLegacyUserUpgraded() {
    return Prefs().GetBool(kLegacyUpgradedKey);
}

void BoostersController::OnLegacyUserUpgraded() {
    Prefs().SetBool(kLegacyUpgradedKey, true);
}

bool BoostersController::IsConvertedKillerToEnemyRadar() {
    return Prefs().GetBool(kKillerConvertedKey);
}

void BoostersController::OnConvertedKillerToEnemyRadar() {
    Prefs().SetBool(kKillerConvertedKey, true);
}

bool BoostersController::IsAddedStarsUnlockUserUpgraded() {
    return Prefs().GetBool(kStarsUnlockAddedKey);
}

// MigrateReturningPlayer neither tests nor sets this flag; its callers have to do both.
void BoostersController::OnAddedStarsUnlockUserUpgraded() {
    Prefs().SetBool(kStarsUnlockAddedKey, true);
}

}  // namespace nebrix
