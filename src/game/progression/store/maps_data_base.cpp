/*
 * Keeps the locations' progress in memory, one slot each, and books what the player does there.
 * LoadDataAsync has to run first, since it sets the number of slots; GetMap then loads a slot when
 * it is first asked for. A task met in a match goes from CompleteCurrentTasks through
 * CompleteTask, which raises the overall total, the location's count and its stars, and saves the
 * task. Those tallies are stored apart and can drift when writes are lost: RecountCompletedTasks
 * brings them back in line with the task files, and IsNextTaskPaid keeps a star from being given
 * twice.
 */
#include "game/progression/store/maps_data_base.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/kinds/bonus_gift.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/progression/design/maps_rewards_base.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/old_maps_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/services/online/gpgs_controller.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {
namespace {

constexpr int kRefreshTasksPerMap = 30;

/// Empty until first accessed.
std::vector<std::optional<refactored::MapData>>& Slots() {
    static engine::UntilShutdown<std::vector<std::optional<refactored::MapData>>> slots;
    return slots.Get();
}

bool IsCommon(int mapId) {
    // The card type is looked up by slot, not by the design index the location was made from.
    return MapsDataBase::data().GetMap(mapId).cardType == LocationsCardsDisplayType::Common;
}

bool IsLockedCommon(int mapId) {
    // The card type is tested first, so a slot of another type is not loaded just to learn whether
    // it is open.
    return IsCommon(mapId) && !MapsDataBase::GetMap(mapId).isOpen;
}

template <class Predicate>
std::optional<int> FindSlot(int from, Predicate matches) {
    // The search includes `from` itself; a start past the last slot finds nothing.
    for (int mapId = from; mapId < MapsDataBase::mapsCount(); ++mapId) {
        if (matches(mapId)) return mapId;
    }
    return std::nullopt;
}

/// The count of all tasks met, the achievements and the leaderboard hear of one more.
void CountTask() {
    // The total is stored before the achievements are told, so a read of it from there finds the
    // new value. Nothing here checks for a task counted before; CompleteTask does that.
    const int total = Extentions::TotalCompletedTasksCount() + 1;
    Extentions::SetTotalCompletedTasksCount(total);
    AchievementController::OnTaskComplete();
    GPGS_Controller::SendResultToLeaderboard(total, MapsDataBase::data().tasksLeaderboardId);
}

/// A reward is claimed only for a task met, so a task whose reward was taken is met, whatever its other file says.
void CompleteRewardedTasks(refactored::MapData& map) {
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        refactored::LevelData& level = map.GetLevel(levelId);
        // Goes through the active slots, not the whole pool.
        for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
            refactored::TaskData& task = level.GetActiveTask(slot);
            if (task.isCompleted || !task.isRewardGot) continue;
            task.isCompleted = true;
            // The loader takes a pool index, not a slot: with playerLevelId {0, 4, 7}, slot 2
            // saves task 7.
            MapsDataLoader::SaveChangedTask(map.mapDataBaseId, levelId, level.playerLevelId.value()[slot]);
        }
    }
}

/// The rewards taken of the last `count` tasks met, in the order of the levels and their slots.
std::vector<RewardLink> RewardsOfLastMet(refactored::MapData& map, int count) {
    std::vector<RewardLink> rewards;
    // Walks back from the last level and slot. With tasks met at level 0 slots 0 and 1 and level 1
    // slot 0, a count of 2 takes level 1 slot 0, then level 0 slot 1.
    for (int levelId = map.levelsCount() - 1; levelId >= 0 && count > 0; --levelId) {
        for (int slot = TASKS_IN_LEVEL - 1; slot >= 0 && count > 0; --slot) {
            const refactored::TaskData& task = map.GetLevel(levelId).GetActiveTask(slot);
            if (!task.isCompleted) continue;
            // A met task uses up the count even if its reward was not taken, so the result can be
            // shorter than `count`.
            --count;
            if (task.isRewardGot && task.reward) rewards.push_back(task.reward);
        }
    }
    return rewards;
}

/// A start in the same process plays nothing until it selects a level.
const engine::Connection kForgetAtRunEnd =
    engine::Application::onRunEnded().ConnectForever([] { MapsDataBase::currentMap = MapsDataBase::currentLevel = 0; });

}  // namespace

GlobalGameData& MapsDataBase::data() {
    return GlobalGameData::LoadFromResources();
}

engine::Routine MapsDataBase::LoadDataAsync() {
    const int storedCount = MapsDataLoader::LoadMapsCount();
    const bool wasCutShort = OldMapsLoader::WasCutShort();
    if (wasCutShort) engine::Log::Warning("The conversion of the older save was cut short, and starts again");
    if (storedCount == 0 || wasCutShort) {
        // The version goes first: a start cut short while it writes would make the next take a new player for an
        // old one.
        MapsDataLoader::SaveCurrentVersion(data().version);
        co_await OldMapsLoader::LoadMapsAsync();
        co_return;
    }

    // The smaller number is used: 8 stored and 6 in the design give 6 slots, while 6 stored and 8
    // in the design give 6 here and leave the difference to the merge below.
    SetMaps(std::min(storedCount, data().actualMapCount));
    // Here the version is saved last, unlike in the conversion above: if the re-save is cut short,
    // the old version is still stored and the next start repeats it.
    if (IsUpgradeApp()) {
        co_await MapsDataLoader::ReSaveUpdatedDataAsync();
        MapsDataLoader::SaveCurrentVersion(data().version);
    }
    // Compares the stored number, not the slots just made, so the merge runs whether the design
    // has gained or lost locations.
    if (storedCount != data().actualMapCount) co_await MapsDataLoader::MergeMapsAfterUpdateAsync();
}

bool MapsDataBase::IsUpgradeApp() {
    const std::optional<int> version = MapsDataLoader::LoadVersion();
    // A save without a version counts as older. With version 4 in the data, a stored 3 means an
    // upgrade, and 4 or 5 does not.
    return MapsDataLoader::HasSave() && (!version || *version < data().version);
}

int MapsDataBase::mapsCount() {
    return static_cast<int>(Slots().size());
}

void MapsDataBase::SetMaps(int count) {
    // Clearing first makes each slot empty again, since resize alone would keep the loaded ones.
    // References taken from GetMap are invalid afterwards.
    Slots().clear();
    Slots().resize(static_cast<size_t>(count));
}

void MapsDataBase::SetMap(int mapId, refactored::MapData map) {
    // Replaces the record in memory; nothing is saved here.
    Slots().at(static_cast<size_t>(mapId)) = std::move(map);
}

refactored::MapData& MapsDataBase::GetMap(int mapId) {
    std::optional<refactored::MapData>& slot = Slots().at(static_cast<size_t>(mapId));
    // The loaded record stays in its slot, so callers share one object and see each other's
    // changes.
    if (!slot) slot = MapsDataLoader::LoadMap(mapId);
    return *slot;
}

int MapsDataBase::GetMapIndex(Locations locationType) {
    // Loads the slots in turn up to the match; -1 means that no slot holds this location.
    return FindSlot(0, [&](int mapId) { return GetMap(mapId).locationType == locationType; }).value_or(-1);
}

void MapsDataBase::SaveMaps(SaveDepth depth) {
    MapsDataLoader::Save(depth);
}

engine::Routine MapsDataBase::SaveMapsAsync(SaveDepth depth) {
    return MapsDataLoader::SaveAsync(depth);
}

int MapsDataBase::GetCompleteTaskCount() {
    int count = 0;
    // Can load every location, as it asks for each slot's record.
    for (int mapId = 0; mapId < mapsCount(); ++mapId) count += GetMap(mapId).completeTasksCount;
    return count;
}

int MapsDataBase::GetMaxTaskCount() {
    // Goes by the design's number of locations, not by the slots in memory.
    return data().actualMapCount * kRefreshTasksPerMap;
}

bool MapsDataBase::IsCurrentLevelLast() {
    return currentLevel == GetMap(currentMap).levelsCount() - 1;
}

bool MapsDataBase::IsLocationAllTasksCompleted(int mapId) {
    return MapDataExtension::HasAllStars(GetMap(mapId));
}

std::optional<int> MapsDataBase::GetNextLevelId(int levelId) {
    // The limit is that of the current location: with 10 levels, 8 gives 9, and 9 gives nothing.
    if (levelId + 1 >= GetMap(currentMap).levelsCount()) return std::nullopt;
    return levelId + 1;
}

std::optional<int> MapsDataBase::TryGetNextMapId(int mapId) {
    // Looks past the given slot for a common card, whether open or locked; -1 would start from
    // slot 0.
    return FindSlot(mapId + 1, IsCommon);
}

std::optional<int> MapsDataBase::TryGetNextLockedCommonMapID() {
    return FindSlot(0, IsLockedCommon);
}

int MapsDataBase::GetMapUnlockHardCost(int mapId) {
    // Prices go by the kind of location, so they follow it if it sits in another slot.
    return MapsDataLoader::GetMapHardCost(GetMap(mapId).locationType);
}

const RewardLink& MapsDataBase::GetMapResetBonus(int mapId) {
    return MapsRewardsBase::LoadFromResources().resetRewards.at(static_cast<size_t>(mapId));
}

void MapsDataBase::CompleteTask(int taskSlot) {
    CompleteTask(currentMap, currentLevel, taskSlot);
}

// Takes a slot, not a pool index. The task must not be completed yet: this is not checked here,
// and a repeat would raise the count again.
void MapsDataBase::CompleteTask(int mapId, int levelId, int taskSlot) {
    refactored::MapData& map = GetMap(mapId);
    refactored::LevelData& level = map.GetLevel(levelId);
    refactored::TaskData& task = level.GetActiveTask(taskSlot);
    // Both answers are taken before anything changes. With 5 stars and a count of 4 the task is
    // paid; asked after the count rises to 5, 5 > 5 would say no and a second star would be given.
    const bool wasComplete = MapDataExtension::IsComplete(map);
    const bool isPaid = IsNextTaskPaid(mapId);

    if (!isPaid) CountTask();
    MapsDataLoader::SaveCompleteTasksCount(map, map.completeTasksCount + 1);

    task.isCompleted = true;
    // A star beyond the count was paid for a task met before, whose files were lost: its reward was claimed then.
    if (isPaid) task.isRewardGot.SetValue(true);
    MapsDataLoader::SaveChangedTask(mapId, levelId, level.playerLevelId.value()[taskSlot]);
    if (TaskTypeExtension::IsTaskHaveProgress(task.taskType)) task.currentScoreTask = task.toFinishScoreTask;

    // With 4 stars and a count of 4 both end at 5; with 5 stars and a count of 4 the count alone
    // catches up.
    if (!isPaid) {
        Stars::global().Add(1);
        Stars::location().Add(mapId, 1);
    }
    // The first skin waiting for this location goes on sale as the location is finished.
    if (!wasComplete && MapDataExtension::IsComplete(map)) SkinsDataBase::LoadFromResources().OpenSkinInLocation(mapId);
    if (IsLocationAllTasksCompleted(mapId)) {
        LocationsAchievements::SubmitAllTasksCompleted(mapId);
        // Raises the mark again, as this location has its stars and can be reset.
        LocationsWarningsPrefs::SaveIsShowLocationWarningIco(mapId, true);
    }
}

bool MapsDataBase::IsNextTaskPaid(int mapId) {
    return Stars::location().GetCount(mapId) > GetMap(mapId).completeTasksCount;
}

void MapsDataBase::CompleteCurrentTasks() {
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        // A task can have met its goal and been booked earlier; the second test keeps it from
        // being booked twice.
        if (GetTask(slot).isFinished && !GetTask(slot).isCompleted) CompleteTask(slot);
    }
    // Also saves the active tasks that were not completed, with the state they have now.
    SaveCurrentTasks();
}

void MapsDataBase::SaveCurrentTasks() {
    for (const int taskId : GetCurrentLevel().playerLevelId.value()) {
        MapsDataLoader::SaveChangedTask(currentMap, currentLevel, taskId);
    }
}

void MapsDataBase::ResetUncompletedTasksProgress() {
    refactored::LevelData& level = GetCurrentLevel();
    // Covers the whole pool, so tasks outside the active slots lose their progress too; completed
    // ones are left alone.
    for (int taskId = 0; taskId < level.tasksCount(); ++taskId) {
        if (!level.GetTask(taskId).isCompleted) TaskDataExtension::ResetProgress(level.GetTask(taskId));
    }
    SaveCurrentTasks();
}

// Takes a pool index as taskId, unlike CompleteTask, which takes a slot.
void MapsDataBase::TakeTaskReward(int mapId, int levelId, int taskId) {
    GetMap(mapId).GetLevel(levelId).GetTask(taskId).isRewardGot.SetValue(true);
    MapsDataLoader::SaveChangedTask(mapId, levelId, taskId);
}

void MapsDataBase::RecountCompletedTasks() {
    const int total = Extentions::TotalCompletedTasksCount();
    int uncounted = 0;
    std::vector<RewardLink> unpaid;
    for (int mapId = 0; mapId < mapsCount(); ++mapId) {
        refactored::MapData& map = GetMap(mapId);
        // Must come before the count of met tasks below, or those known only by their taken reward
        // would be missed.
        CompleteRewardedTasks(map);
        // Copied as a plain number, because saving the new count further down changes the field.
        const int counted = map.completeTasksCount;
        const int starred = Stars::location().GetCount(mapId);
        const int met = MapDataExtension::GetCompleteTaskCount(map);
        // More stars than met tasks are accepted. A count of 12 with 10 met and 12 stars falls to
        // 10 and keeps the stars, so the next two tasks there are paid; the overall total is not
        // lowered.
        if (counted == met && starred >= met) continue;
        engine::Log::Warning("Location {} counted {} completed tasks and {} stars, but its files hold {} as met", mapId,
                             counted, starred, met);
        if (counted < met) {
            // The store lost the frames that met the last of them, and so the claims of their rewards too.
            uncounted += met - counted;
            std::ranges::move(RewardsOfLastMet(map, met - counted), std::back_inserter(unpaid));
        }
        // Stars beyond the count stay, and pay for the next tasks met here.
        MapsDataLoader::SaveCompleteTasksCount(map, met);
        // With 10 counted, 12 met and 10 stars, the global stars rise by 2 and the location's are
        // set to 12. The global figure gets the difference, because it covers other locations as
        // well.
        if (starred < met) {
            Stars::global().Add(met - starred);
            Stars::location().SetAmount(mapId, met);
        }
    }
    // The differences of the locations are added up and written once.
    if (uncounted > 0) Extentions::SetTotalCompletedTasksCount(total + uncounted);
    if (unpaid.empty()) return;
    std::vector<std::string> texts;
    for (const RewardLink& reward : unpaid) texts.push_back(fmt::format("{} {}", reward.count, reward.name));
    engine::Log::Warning("Rewards that the store lost wait to be claimed again: {}", fmt::join(texts, ", "));
    BonusGift::AddUnclaimed(unpaid);
}

void MapsDataBase::CheckStarsForNextMaps() {
    for (int mapId = 0; mapId < mapsCount(); ++mapId) {
        // The loop goes on after a match, so one call opens each locked common location whose
        // threshold is met.
        if (!IsLockedCommon(mapId) || !Stars::global().CheckIsHave(data().GetMap(mapId).starsToUnlock)) continue;
        OpenMap(mapId);
        OpenedContentStack::OnLocationOpened(mapId);
    }
}

bool MapsDataBase::IsReachedByPlay(int mapId) {
    // Asks for the stars alone, not whether the location is open now.
    return IsCommon(mapId) && Stars::global().CheckIsHave(data().GetMap(mapId).starsToUnlock);
}

void MapsDataBase::OpenMap(int mapId) {
    MapDataExtension::Open(GetMap(mapId));
}

void MapsDataBase::CloseLocation(int mapId) {
    // Whoever hears that it closed finds the player already sent back to the first location.
    MapNavigationPrefs::SaveSelectedPlayerMap(0);
    MapNavigationPrefs::SaveSelectedPlayerLevel(0);
    MapNavigationPrefs::SaveLastPlayerLevel(0);
    refactored::MapData& map = GetMap(mapId);
    // This announces the change, so the navigation values above must already be saved. The two
    // saves that follow store the closed state by kind of location and by slot.
    map.isOpen.SetValue(false);
    MapsDataLoader::SaveIsKindOpen(map.locationType, false);
    MapsDataLoader::SaveChangedMap(mapId);
}

void LocationsAchievements::CheckOpenedCount() {
    AchievementController::CheckOpenedLocations();
}

void LocationsAchievements::SubmitAllTasksCompleted(int mapId) {
    RateUsController::AddRateUsScore(1);
    AchievementController::OnCompleteLocation(MapsDataBase::GetMap(mapId).sceneLocalizeName.value());
}

}  // namespace nebrix
