#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/progression/design/global_game_data.h"
#include "game/progression/store/loaded.h"

namespace nebrix {

class GameController;

/// How much of what lies below a location or level is saved with it.
struct SaveDepth {
    bool levels = false;
    bool tasks = false;
};

}  // namespace nebrix

// The player's progress: a tree of locations, levels and tasks whose records are filled on first access.
// A change reaches the files only through MapsDataLoader.
namespace nebrix::refactored {

struct TaskData : TaskGoal {
    /// Completed when the older save's score reached the target.
    static TaskData FromDesign(const nebrix::TaskData& design);

    /// Has earned its star.
    bool isCompleted = false;
    LoadedData<bool> isRewardGot;

    // In the current match.
    int currentScoreTask = 0;
    /// Has met its goal, but is not booked yet.
    bool isFinished = false;
    bool isFailed = false;

    /// Where the record lies in the tree; the last is its pool index.
    int mapId = 0;
    int levelId = 0;
    int taskId = 0;
};

class LevelData {
public:
    static LevelData FromDesign(const nebrix::LevelData& design, int mapId, int levelId);
    /// With a pool of so many tasks, each to be loaded on first access.
    LevelData(int mapId, int levelId, size_t tasksCount);

    int tasksCount() const { return static_cast<int>(_tasks.size()); }
    /// By pool index. Throws when there is no such task.
    TaskData& GetTask(int id);
    /// Slot 0 holds the main task.
    TaskData& GetActiveTask(int slot) { return GetTask(playerLevelId.value().at(static_cast<size_t>(slot))); }

    int mapDataBaseId;
    int levelDataBaseId;
    GameModeTypes gameModes{};
    LoadedData<bool> isOpen;
    /// The pool index of the task in each of the three active slots.
    LoadedData<std::vector<uint8_t>> playerLevelId;
    /// The pool indexes that have replaced others in the slots, in order.
    LoadedData<std::vector<uint8_t>> changeTaskList;

private:
    std::vector<std::optional<TaskData>> _tasks;
};

class MapData {
public:
    /// Also stores the location's count of completed tasks.
    static MapData FromDesign(int designIndex, int mapId);
    /// With the design's values, and levels that are loaded on first access.
    MapData(int designIndex, int mapId);

    /// The location that fills this slot. Star thresholds and card types go by the slot instead.
    const nebrix::MapData& design() const;
    /// Null while the location has no match parameters.
    GameController* gameController() const;

    int levelsCount() const { return static_cast<int>(_levels.size()); }
    /// Throws when there is no such level.
    LevelData& GetLevel(int levelId);
    bool isLastLevelCompleted() { return GetLevel(levelsCount() - 1).GetActiveTask(0).isCompleted; }

    /// Puts these in the places of the design's level-map rewards, none of them collected.
    void SetLevelRewards(const std::vector<RewardLink>& rewards);

    /// The slot, and the index of the design record that it was made from.
    int mapDataBaseId;
    int sceneOldIndex;
    Locations locationType;
    int sceneId;

    LoadedData<std::string> sceneLocalizeName;
    ObservedLoadedData<bool> isOpen;
    LoadedData<bool> isOpenSkin;
    LoadedData<int> openedSkin;
    /// The earliest date until the location is reset.
    LoadedData<engine::DateTime> lastResetTime;
    /// The location's stars; changed through MapsDataLoader::SaveCompleteTasksCount.
    LoadedData<int> completeTasksCount;

    std::vector<LevelRewardData> levelsRewardData;
    /// One for each entry of `levelsRewardData`.
    std::vector<bool> isRewardsCollected;
    /// The draw that gave `levelsRewardData` at the last reset; empty while it is the design's.
    std::vector<uint8_t> rewardsIndexes;

private:
    std::vector<std::optional<LevelData>> _levels;
};

}  // namespace nebrix::refactored
