#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

/// What an achievement counts; AchievementController says how.
enum class AchievementKind {
    BeenEatenInRoyalBattle,
    ClaimDailyReward,
    ClaimDailyRewardsAmount,
    ClickInstagram,
    CollectAdditionalZintsOneTime,
    CompleteEvent,
    CompleteLocation,
    CompleteOddityStageOneTry,
    CompleteTasks,
    EatAllInTime,
    EatEnemies,
    EatEnemiesOneGame,
    LogDaysInARow,
    OpenLocations,
    /// Nothing feeds it.
    OpenSkin,
    OpenSkinAbility,
    OpenSkins,
    ResetProgress,
    SpendZints,
    SpinRoulette,
    UpgradeAllBoostersMaximum,
    UpgradeBooster,
    UpgradeBoosterMaximum,
    UpgradeSkinToMax,
    UseBoosters,
    UseLastChance,
    UseSoloAdditionalTime,
    Wins,
    WinVioletRewardInRoulette,
};

struct AchievementStage {
    int goal = 1;
    RewardLink reward;
    engine::Sprite star;
    /// Empty for an achievement that the online service does not know.
    std::string GPGSId;
};

struct AchievementData {
    AchievementKind kind{};
    /// The parameters of the kinds that have one. Without a booster, any kind counts.
    std::optional<BoosterType> booster;
    int dayId = 0;
    float time = 0;
    std::string location;
    std::string skin;

    engine::Sprite icon;
    /// Its "$" is the goal.
    engine::Term descriptionTerm;
    bool isShowOverProgress = true;
    std::vector<AchievementStage> stages;
    /// Its place in the catalogue, under which its progress is stored.
    int groupId = 0;
    int achievementId = 0;

    void Describe(engine::Fields& fields);
    void AfterLoad();

private:
    engine::OrderedMap<int, RewardLink> _rewardByGoal;
    /// A stage's online id is this, an underscore and the goal.
    std::string _onlineId;
};

struct AchievementsGroup {
    std::string name;
    std::vector<AchievementData> achievements;

    void Describe(engine::Fields& fields);
};

class AchievementsBase final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    std::vector<AchievementsGroup> achievementGroups;
    engine::AudioClip slideSoundIn;
    engine::AudioClip slideSoundOut;

private:
    /// The picture of each stage, from the first on.
    std::vector<engine::Sprite> _stars;
};

}  // namespace nebrix
