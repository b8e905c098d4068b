/*
 * Reads and changes the progress records of tasks, levels and locations in memory. The level
 * methods build on the task rules, and the searches and counts of a location build on those of its
 * levels. A task counts as done once it is finished or completed, but a few queries look at one of
 * the two flags alone. Tasks are replaced through two lists of the level, the active ids and the
 * history of changes, which must move together.
 */
#include "game/progression/store/progress_extensions.h"

#include "game/core/events/messenger.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"

namespace nebrix {
namespace {

template <class Predicate>
MapDataExtension::LevelSearch FindLevel(refactored::MapData& map, Predicate matches) {
    // The caller has to look at `found`: a miss also gives a level id, which is -1 for a location
    // without levels.
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        if (matches(map.GetLevel(levelId))) return {levelId, true};
    }
    return {map.levelsCount() - 1, false};
}

// The "showed" mark is separate from the badge itself, so opening a location again neither brings
// the badge back nor sends the event twice.
void RaiseBadgeOnce(int mapId) {
    if (LocationsWarningsPrefs::LoadIsShowedNewLocationWarning(mapId)) return;
    LocationsWarningsPrefs::SaveNewLocationWarning(mapId, true);
    LocationsWarningsPrefs::SaveIsShowedNewLocationWarning(mapId, true);
    Messenger::Broadcast(GameEvents::OnNewLocationOpen);
}

}  // namespace

void TaskDataExtension::NextStage(refactored::TaskData& task) {
    if (task.currentScoreTask < task.toFinishScoreTask) ++task.currentScoreTask;
}

// This getter can change the record. A score of 5 out of 5 gives 100 and leaves the flag alone,
// while 6 out of 5 sets isFinished and returns 120, so the result is not capped.
float TaskDataExtension::GetProgressTask(refactored::TaskData& task) {
    if (task.currentScoreTask > task.toFinishScoreTask) FinishTask(task);
    // A contest takes its target from a bot, which starts at nothing.
    if (task.toFinishScoreTask == 0) return 100;
    return 100.f * static_cast<float>(task.currentScoreTask) / static_cast<float>(task.toFinishScoreTask);
}

void TaskDataExtension::ResetProgress(refactored::TaskData& task) {
    task.isFailed = task.isFinished = task.isCompleted = false;
    task.currentScoreTask = 0;
}

// The history may grow to twice the number of active tasks: with three active, six entries, which
// is two full changes.
bool LevelDataExtension::PossibilityChangeTask(const refactored::LevelData& level) {
    return level.changeTaskList.value().size() < 2 * level.playerLevelId.value().size();
}

int LevelDataExtension::StarsCount(refactored::LevelData& level) {
    int stars = 0;
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot)
        stars += TaskDataExtension::IsFinishedTask(level.GetActiveTask(slot));
    return stars;
}

bool LevelDataExtension::AlarmReward(refactored::LevelData& level) {
    // Goes through the whole pool, so the reward of a task that has since been replaced still
    // counts.
    for (int id = 0; id < level.tasksCount(); ++id) {
        const refactored::TaskData& task = level.GetTask(id);
        if (TaskDataExtension::IsFinishedTask(task) && !task.isRewardGot) return true;
    }
    return false;
}

// Counts afresh from the tasks. The completion checks below read the stored completeTasksCount
// instead, which this method does not update.
int MapDataExtension::GetCompleteTaskCount(refactored::MapData& map) {
    int count = 0;
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId)
        count += LevelDataExtension::StarsCount(map.GetLevel(levelId));
    return count;
}

// Looks at isCompleted alone, so a first task that is merely finished still makes its level a
// match. The star search below accepts finished tasks as done.
MapDataExtension::LevelSearch MapDataExtension::TryGetLastUncompletedLevel(refactored::MapData& map) {
    return FindLevel(map, [](auto& level) { return !LevelDataExtension::IsFirstTaskComplete(level); });
}

MapDataExtension::LevelSearch MapDataExtension::TryGetFirstLevelWithoutAllStars(refactored::MapData& map) {
    return FindLevel(map, [](auto& level) { return LevelDataExtension::StarsCount(level) < TASKS_IN_LEVEL; });
}

// The stars are added up over the location: with 10 levels it takes 20, and three on one level
// make up for one on another.
bool MapDataExtension::IsComplete(const refactored::MapData& map) {
    return map.isOpen && map.completeTasksCount >= 2 * map.levelsCount();
}

bool MapDataExtension::IsFullComplete(const refactored::MapData& map) {
    return map.isOpen && (MapsDataLoader::LoadRefreshCount(map.mapDataBaseId) > 0 || HasAllStars(map));
}

void MapDataExtension::ChangeTask(refactored::LevelData& level, int slot, int newTaskId) {
    if (!LevelDataExtension::PossibilityChangeTask(level)) return;
    // Both lists are edited as copies and set whole. A slot out of range throws in at() before
    // either is set, so the record stays as it was.
    std::vector<uint8_t> active = level.playerLevelId;
    std::vector<uint8_t> changes = level.changeTaskList;
    active.at(static_cast<size_t>(slot)) = changes.emplace_back(static_cast<uint8_t>(newTaskId));
    level.playerLevelId.SetValue(std::move(active));
    level.changeTaskList.SetValue(std::move(changes));
}

void MapDataExtension::SetNewTasks(refactored::MapData& map, int levelId) {
    refactored::LevelData& level = map.GetLevel(levelId);
    // The highest active id tells the current block, so the active list must not be empty. With
    // three tasks a level and a pool of 12, ids 3 to 5 are block 1 and lead to 6 to 8; from 9 to
    // 11 it goes back to 3 to 5.
    const int block = std::ranges::max(level.playerLevelId.value()) / TASKS_IN_LEVEL;
    const int nextBlock = block + 1 < level.tasksCount() / TASKS_IN_LEVEL ? block + 1 : 1;
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) ChangeTask(level, slot, nextBlock * TASKS_IN_LEVEL + slot);
}

void MapDataExtension::OnRewardCollected(refactored::MapData& map, int levelId) {
    for (size_t i = 0; i < map.levelsRewardData.size(); ++i) {
        // Rewards and flags share their index. The loop runs on after a match, because several
        // entries may name the same level.
        if (map.levelsRewardData[i].levelId == levelId) map.isRewardsCollected.at(i) = true;
    }
    MapsDataLoader::SaveChangedMap(map.mapDataBaseId);
}

void MapDataExtension::Open(refactored::MapData& map) {
    map.isOpen.SetValue(true);
    RaiseBadgeOnce(map.mapDataBaseId);
    MapsDataLoader::SaveIsKindOpen(map.locationType, true);
    // The first level opens along with its location. Both flags are set before the save calls that
    // follow.
    map.GetLevel(0).isOpen.SetValue(true);
    MapsDataLoader::SaveChangedMap(map.mapDataBaseId);
    MapsDataLoader::SaveChangedLevel(map.mapDataBaseId, 0);
    LocationsAchievements::CheckOpenedCount();
}

}  // namespace nebrix
