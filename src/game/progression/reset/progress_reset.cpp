#include "game/progression/reset/progress_reset.h"

#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/progression/design/maps_rewards_base.h"
#include "game/progression/reset/reset_bonus_prefs.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/online/gpgs_controller.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr char kResetsLeaderboardId[] = "leaderboard_resets";

/// Takes back the location's tasks and collected rewards, draws each level's next tasks, and saves the levels.
void RenewTasks(refactored::MapData& map) {
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        refactored::LevelData& level = map.GetLevel(levelId);
        for (int taskId = 0; taskId < level.tasksCount(); ++taskId) {
            TaskDataExtension::ResetProgress(level.GetTask(taskId));
            level.GetTask(taskId).isRewardGot.SetValue(false);
        }
        level.changeTaskList.SetValue({});
        MapDataExtension::SetNewTasks(map, levelId);
    }
    map.isRewardsCollected.assign(map.isRewardsCollected.size(), false);
    MapsDataLoader::SaveChangedMap(map.mapDataBaseId, {.levels = true, .tasks = true});
}

/// What a refresh of every location writes to the preferences, in one commit with the end of its mark: the counts and
/// the stars that go with the renewed tasks, and one more refresh.
void BookRefresh() {
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        if (refactored::MapData& map = MapsDataBase::GetMap(mapId); map.isOpen) {
            MapsDataLoader::SaveCompleteTasksCount(map, 0);
            Stars::location().SetAmount(mapId, 0);
        }
    }
    Extentions::SetResetsCount(Extentions::ResetsCount() + 1);
    ResetBonusPrefs::ForgetIsRefreshingAll();
    platform::Prefs().Flush();
}

void RedrawLevelRewards(refactored::MapData& map) {
    std::vector<uint8_t> positions(map.levelsRewardData.size());
    const auto rewards = MapsRewardsBase::LoadFromResources().GetRewardData(map.locationType, positions);
    if (!rewards) return;
    map.SetLevelRewards(*rewards);
    map.rewardsIndexes = std::move(positions);
}

/// What a reset writes to the progress files: it may be written again, as long as no level has been played since.
void RenewLocation(refactored::MapData& map) {
    if (map.isOpen) {
        for (int levelId = 1; levelId < map.levelsCount(); ++levelId) map.GetLevel(levelId).isOpen.SetValue(false);
        RenewTasks(map);
    }
    RedrawLevelRewards(map);
    MapsDataLoader::SaveChangedMap(map.mapDataBaseId);
}

/// What a reset writes to the preferences, in one commit with the end of its mark.
void BookLocationReset(refactored::MapData& map) {
    const int mapId = map.mapDataBaseId;
    if (map.isOpen) MapsDataLoader::SaveCompleteTasksCount(map, 0);
    Stars::location().SetAmount(mapId, 0);
    ResetBonusPrefs::SaveIsHaveUnclaimedReward(true);
    ResetBonusPrefs::SaveRewardMapId(mapId);
    AchievementController::OnResetProgress();
    LocationsWarningsPrefs::SaveIsShowLocationWarningIco(mapId, false);
    MapsDataLoader::SaveRefreshCount(mapId, MapsDataLoader::LoadRefreshCount(mapId) + 1);
    ResetBonusPrefs::ForgetResettingMapId();
    platform::Prefs().Flush();
}

/// Writes the progress files and the skins first, then books the refresh: it may be done again until it is booked.
void RefreshEveryLocation() {
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        if (refactored::MapData& map = MapsDataBase::GetMap(mapId); map.isOpen) RenewTasks(map);
    }
    SkinsDataBase& skins = ApplicationController::skinsData();
    for (BaseSkin& skin : skins.data) skin.level = 0;
    skins.SaveData();
    BookRefresh();
}

}  // namespace

void ProgressReset::BeginLocationReset(int mapId) {
    ResetBonusPrefs::SaveResettingMapId(mapId);
}

void ProgressReset::ResetLocation(int mapId) {
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    RenewLocation(map);
    BookLocationReset(map);
    BaseAnalyticsController::SendCustom("LocationTasksRefresh", {{"LocationRefresh_Action", "DoRefresh"}});
}

void ProgressReset::FinishCutShortReset() {
    const int mapId = ResetBonusPrefs::LoadResettingMapId();
    if (mapId >= 0 && mapId < MapsDataBase::mapsCount()) {
        ResetLocation(mapId);
    } else if (mapId != -1) {
        ResetBonusPrefs::ForgetResettingMapId();
    }
}

void ProgressReset::FinishCutShortRefresh() {
    if (ResetBonusPrefs::LoadIsRefreshingAll()) RefreshEveryLocation();
}

void ProgressReset::RefreshTasksAndSkins() {
    BaseAnalyticsController::SendCustom("TaskRefresh", {{"Action", "DoRefresh"}});
    ResetBonusPrefs::SaveIsRefreshingAll();
    RefreshEveryLocation();
    GPGS_Controller::SendResultToLeaderboard(Extentions::ResetsCount(), kResetsLeaderboardId);
}

std::optional<int> ProgressReset::BonusAmount(int mapId) {
    const BaseBonus& bonus = MapsDataBase::GetMapResetBonus(mapId).ToTemplate().prototype();
    const auto* counted = dynamic_cast<const IHaveAmount*>(&bonus);
    return counted ? std::optional(counted->amount()) : std::nullopt;
}

int ProgressReset::GoalsReached() {
    return Extentions::TotalCompletedTasksCount() / std::max(ApplicationController::goalResetTasks, 1);
}

}  // namespace nebrix
