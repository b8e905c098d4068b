/*
 * Builds the progress records of locations, levels and tasks, and fills them on demand. A record
 * made by FromDesign has its whole subtree copied from the design data, while one made by a plain
 * constructor holds empty places that GetLevel and GetTask fill through MapsDataLoader. Once
 * filled, a place is kept, so later calls return the same object and changes made to it are seen
 * by the next caller.
 */
#include "game/progression/store/map_data.h"

#include "game/progression/design/locations_data_container.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix::refactored {

// The test for a positive target matters: without it, a task with target 0 and score 0 would pass
// 0 >= 0 and count as completed.
TaskData TaskData::FromDesign(const nebrix::TaskData& design) {
    // The older save kept scores alone; one that reached its target was a completed task.
    const bool isCompleted = design.toFinishScoreTask > 0 && design.currentScoreTask >= design.toFinishScoreTask;
    // Filled by position: the goal base first, then isCompleted, isRewardGot and currentScoreTask,
    // so reordering those fields in the struct changes what lands where.
    return {design, isCompleted, LoadedData(design.isRewardGot), design.currentScoreTask};
}

LevelData LevelData::FromDesign(const nebrix::LevelData& design, int mapId, int levelId) {
    // Starts with an empty pool and appends to it, so each pool index is already filled and
    // GetTask does not turn to the loader.
    LevelData level(mapId, levelId, 0);
    level.gameModes = design.gameModes;
    level.isOpen.SetValue(design.isOpen);
    level.playerLevelId.SetValue({design.playerLevelId.begin(), design.playerLevelId.end()});
    level.changeTaskList.SetValue({design.changeTaskList.begin(), design.changeTaskList.end()});
    for (const nebrix::TaskData& task : design.levelTasks) level._tasks.emplace_back(TaskData::FromDesign(task));
    return level;
}

LevelData::LevelData(int mapId, int levelId, size_t tasksCount)
    : mapDataBaseId(mapId), levelDataBaseId(levelId), _tasks(tasksCount) {}

TaskData& LevelData::GetTask(int id) {
    // A negative id becomes a huge size_t, so at() throws for it as for one past the end.
    std::optional<TaskData>& task = _tasks.at(static_cast<size_t>(id));
    if (!task) task = MapsDataLoader::LoadTask(mapDataBaseId, levelDataBaseId, id);
    // The position is stamped on each access, because FromDesign leaves these three at 0.
    task->mapId = mapDataBaseId;
    task->levelId = levelDataBaseId;
    task->taskId = id;
    return *task;
}

MapData MapData::FromDesign(int designIndex, int mapId) {
    MapData map(designIndex, mapId);
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        map._levels[levelId] = LevelData::FromDesign(map.design().levels[levelId], mapId, levelId);
    }
    // Counted after the loop, when the levels are in place and need no loading.
    MapsDataLoader::SaveCompleteTasksCount(map, MapDataExtension::GetCompleteTaskCount(map));
    return map;
}

// Members are initialised in the order the header declares them. sceneOldIndex must stay ahead of
// the fields that call design(), which reads it, and levelsRewardData ahead of isRewardsCollected,
// which takes its size.
MapData::MapData(int designIndex, int mapId)
    : mapDataBaseId(mapId),
      sceneOldIndex(designIndex),
      locationType(design().locationType),
      sceneId(design().sceneId),
      sceneLocalizeName(design().sceneLocalizeName),
      isOpen(design().isOpen),
      isOpenSkin(design().isOpenSkin),
      openedSkin(design().openedSkin),
      levelsRewardData(design().levelRewards),
      isRewardsCollected(levelsRewardData.size()),
      _levels(design().levels.size()) {}

const nebrix::MapData& MapData::design() const {
    return GlobalGameData::LoadFromResources().GetMap(sceneOldIndex);
}

GameController* MapData::gameController() const {
    return LocationsDataContainersContainer::instance().story.GetLocationData(locationType);
}

LevelData& MapData::GetLevel(int levelId) {
    std::optional<LevelData>& level = _levels.at(static_cast<size_t>(levelId));
    if (!level) level = MapsDataLoader::LoadLevel(*this, levelId);
    return *level;
}

void MapData::SetLevelRewards(const std::vector<RewardLink>& rewards) {
    // Starts from the design's list again, so a shorter draw before this one does not shorten the
    // result.
    levelsRewardData = design().levelRewards;
    // The shorter list decides: 5 design entries and 3 rewards leave 3, while 3 entries and 5
    // rewards use the first 3.
    levelsRewardData.resize(std::min(levelsRewardData.size(), rewards.size()));
    for (size_t i = 0; i < levelsRewardData.size(); ++i) levelsRewardData[i].levelReward = rewards[i];
    isRewardsCollected.assign(levelsRewardData.size(), false);
}

}  // namespace nebrix::refactored
