/*
 * Turns what happens in the game into progress on the achievements of a matching kind. Handlers
 * take one of two ways: AddAchievementProgress adds an amount, if a condition on the achievement's
 * data allows it, and CheckNotAccumulationAchievement lifts the progress to a total. Both go
 * through ForEachOfKind, which notifies listeners for each achievement that reaches a stage. The
 * progress objects sit in one list of groups, which the getters read too.
 */
#include "game/economy/achievements/achievement_controller.h"

#include "engine/data/asset.h"
#include "engine/host/application.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_progress.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/progression/store/maps_data_base.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

using Kind = AchievementKind;
using Condition = std::function<bool(const AchievementData&)>;

// Filled at the first call, when each AchievementProgress also reads its stored state, so the
// catalogue and the preferences must be ready by then. Do not resize or reorder the groups
// afterwards: claim callbacks hold pointers to their elements.
std::vector<std::vector<AchievementProgress>>& Progresses() {
    static engine::UntilShutdown<std::vector<std::vector<AchievementProgress>>> progresses;
    return progresses.Get([] {
        std::vector<std::vector<AchievementProgress>> groups;
        for (const AchievementsGroup& group : AchievementController::getBase().achievementGroups) {
            groups.emplace_back(group.achievements.begin(), group.achievements.end());
        }
        return groups;
    });
}

/// `advance` answers whether a stage was reached.
void ForEachOfKind(Kind kind, const std::function<bool(AchievementProgress&)>& advance) {
    for (AchievementProgress& progress : Progresses() | std::views::join) {
        // The kind is tested first, so `advance`, which changes and saves, runs for matching
        // achievements only. Listeners are called in the middle of the walk, when later
        // achievements may not have advanced yet.
        if (progress.data().kind == kind && advance(progress)) AchievementController::UpdateNotifications();
    }
}

// Without a condition every achievement of the kind counts. With one, it is asked before
// AddProgress, so a rejected achievement is neither changed nor saved.
void AddAchievementProgress(Kind kind, int amount = 1, const Condition& counts = {}) {
    ForEachOfKind(kind,
                  [&](AchievementProgress& it) { return (!counts || counts(it.data())) && it.AddProgress(amount); });
}

// For totals that the caller already knows. A lower or equal one changes nothing, so the same
// total may be reported repeatedly.
void CheckNotAccumulationAchievement(Kind kind, int total) {
    ForEachOfKind(kind, [total](AchievementProgress& progress) { return progress.RaiseProgress(total); });
}

Condition IsAbout(BoosterType type) {
    // An achievement that names no booster falls back to `type` itself and so counts for every
    // booster.
    return [type](const AchievementData& data) { return data.booster.value_or(type) == type; };
}

}  // namespace

void AchievementController::OnWin() {
    AddAchievementProgress(Kind::Wins);
}

void AchievementController::OnEatEnemy(int count) {
    AddAchievementProgress(Kind::EatEnemies, count);
}

void AchievementController::OnEatEnemiesInGame(int kills) {
    if (GameModeExtension::IsEnemiesHuntEvent(CurrentMode()->type())) return;
    // The best single match counts: 8 kills after a match with 12 leave the progress at 12.
    CheckNotAccumulationAchievement(Kind::EatEnemiesOneGame, kills);
}

void AchievementController::OnEatAll(float seconds) {
    // The data holds the time limit: 45 seconds count for limits of 45 and 60, but not for 30.
    AddAchievementProgress(Kind::EatAllInTime, 1,
                           [seconds](const AchievementData& data) { return seconds <= data.time; });
}

void AchievementController::OnBeenEatenInRoyalBattle() {
    AddAchievementProgress(Kind::BeenEatenInRoyalBattle);
}

void AchievementController::OnFinishCollectingAdditionalZints(int amount) {
    CheckNotAccumulationAchievement(Kind::CollectAdditionalZintsOneTime, amount);
}

void AchievementController::OnUseLastChance() {
    AddAchievementProgress(Kind::UseLastChance);
}

void AchievementController::OnUseSoloAdditionalTime() {
    AddAchievementProgress(Kind::UseSoloAdditionalTime);
}

void AchievementController::OnTaskComplete() {
    AddAchievementProgress(Kind::CompleteTasks);
}

void AchievementController::OnCompleteLocation(std::string_view sceneLocalizeName) {
    // The view is captured without copying its text. That is enough, because the condition is used
    // only before this call returns.
    AddAchievementProgress(Kind::CompleteLocation, 1,
                           [=](const AchievementData& data) { return data.location == sceneLocalizeName; });
}

void AchievementController::CheckOpenedLocations() {
    // Counted afresh from the maps each time, so repeated calls do not add up.
    int opened = 0;
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId)
        opened += MapsDataBase::GetMap(mapId).isOpen.value();
    CheckNotAccumulationAchievement(Kind::OpenLocations, opened);
}

void AchievementController::OnResetProgress() {
    AddAchievementProgress(Kind::ResetProgress);
}

void AchievementController::OnUseBooster(BoosterType type, int amount) {
    AddAchievementProgress(Kind::UseBoosters, amount, IsAbout(type));
}

void AchievementController::OnUpgradeBooster(BoosterType type) {
    // One upgrade can advance three kinds. The maximum checks read the levels as they are now, so
    // the upgrade must be applied before this call.
    AddAchievementProgress(Kind::UpgradeBooster, 1, IsAbout(type));
    if (BoostersController::IsBoosterLevelMax(type))
        AddAchievementProgress(Kind::UpgradeBoosterMaximum, 1, IsAbout(type));
    if (BoostersController::IsAllBoostersLevelMax()) AddAchievementProgress(Kind::UpgradeAllBoostersMaximum);
}

void AchievementController::CheckOpenedSkins(int count) {
    CheckNotAccumulationAchievement(Kind::OpenSkins, count);
}

void AchievementController::CheckOpenedAbilities() {
    const auto hasAbility = [](const BaseSkin& skin) {
        return skin.skinType == SkinType::Opened && skin.currentLevel().isHaveAbility;
    };
    const auto count = std::ranges::count_if(ApplicationController::skinsData().data, hasAbility);
    // OnOpenSkinAbility feeds the same kind by adding. Where it has already brought the progress
    // to 3, a count of 3 changes nothing here.
    CheckNotAccumulationAchievement(Kind::OpenSkinAbility, static_cast<int>(count));
}

void AchievementController::OnOpenSkinAbility() {
    AddAchievementProgress(Kind::OpenSkinAbility);
}

void AchievementController::CheckSkinsUpgrades(std::string_view skinName) {
    const std::vector<BaseSkin>& skins = ApplicationController::skinsData().data;
    const auto skin = std::ranges::find(skins, skinName, &BaseSkin::name);
    // The test for an unknown name must stay first, as the end iterator cannot be dereferenced. A
    // skin below its top level ends here too.
    if (skin == skins.end() || !skin->IsMaxLevel()) return;
    AddAchievementProgress(Kind::UpgradeSkinToMax, 1,
                           [=](const AchievementData& data) { return data.skin == skinName; });
}

void AchievementController::OnSpendZints(int amount) {
    AddAchievementProgress(Kind::SpendZints, amount);
}

void AchievementController::OnDaysLoggedInARow(int days) {
    // A broken streak takes nothing back: after 7 days in a row, a new streak shows only from its
    // eighth day.
    CheckNotAccumulationAchievement(Kind::LogDaysInARow, days);
}

void AchievementController::OnClaimDailyReward(int day) {
    // One claim feeds two kinds: the number of claims, and the claim of one particular day.
    AddAchievementProgress(Kind::ClaimDailyRewardsAmount);
    AddAchievementProgress(Kind::ClaimDailyReward, 1, [day](const AchievementData& data) { return data.dayId == day; });
}

void AchievementController::OnRouletteSpin() {
    AddAchievementProgress(Kind::SpinRoulette);
}

void AchievementController::OnWinVioletRewardInRoulette() {
    AddAchievementProgress(Kind::WinVioletRewardInRoulette);
}

void AchievementController::OnCompleteEvent() {
    AddAchievementProgress(Kind::CompleteEvent);
}

void AchievementController::OnCompleteOddityStageOneTry() {
    AddAchievementProgress(Kind::CompleteOddityStageOneTry);
}

void AchievementController::OnClickInstagram() {
    AddAchievementProgress(Kind::ClickInstagram);
}

const AchievementsBase& AchievementController::getBase() {
    return engine::LoadAsset<AchievementsBase>("AchievementsBase");
}

std::vector<AchievementProgress>& AchievementController::GetProgresses(int groupId) {
    // An id is the group's position in the catalogue. One out of range throws, and so does a
    // negative one, which the cast turns into a huge index.
    return Progresses().at(static_cast<size_t>(groupId));
}

bool AchievementController::GetIsAnyRewardAvailable() {
    // Worked out from the progresses at each call, with no stored flag that could go stale.
    return std::ranges::any_of(Progresses() | std::views::join, &AchievementProgress::IsRewardAvailable);
}

bool AchievementController::GetIsGroupRewardAvailable(int groupId) {
    return std::ranges::any_of(GetProgresses(groupId), &AchievementProgress::IsRewardAvailable);
}

engine::Signal<>& AchievementController::notifications() {
    // Created at the first call, so a listener can subscribe before any achievement has advanced.
    static engine::Signal<> signal;
    return signal;
}

}  // namespace nebrix
