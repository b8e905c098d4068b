#pragma once

#include "game/progression/store/map_data.h"

// What the game asks of, and does to, the progress records. Only where it says so is anything saved.
namespace nebrix {

class TaskDataExtension {
public:
    static void FinishTask(refactored::TaskData& task) { task.isFinished = true; }
    static bool IsFinishedTask(const refactored::TaskData& task) { return task.isFinished || task.isCompleted; }
    /// One step towards the target.
    static void NextStage(refactored::TaskData& task);
    /// In percent. A score beyond the target also finishes the task.
    static float GetProgressTask(refactored::TaskData& task);
    static void ResetProgress(refactored::TaskData& task);
};

class LevelDataExtension {
public:
    static bool PossibilityChangeTask(const refactored::LevelData& level);
    static bool IsFirstTaskComplete(refactored::LevelData& level) { return level.GetActiveTask(0).isCompleted; }
    static bool IsFirstTaskFinished(refactored::LevelData& level) { return level.GetActiveTask(0).isFinished; }
    /// Counts the tasks finished in the current match too.
    static int StarsCount(refactored::LevelData& level);
    /// Some task of the pool has a reward waiting.
    static bool AlarmReward(refactored::LevelData& level);
};

class MapDataExtension {
public:
    /// What a search of the levels came to: the last level, when it found none.
    struct LevelSearch {
        int levelId;
        bool found;
    };

    static int GetCompleteTaskCount(refactored::MapData& map);
    static int GetMaxTaskCount(const refactored::MapData& map) { return TASKS_IN_LEVEL * map.levelsCount(); }
    static bool HasAllStars(const refactored::MapData& map) { return map.completeTasksCount >= GetMaxTaskCount(map); }
    /// The first level whose main task is not completed.
    static LevelSearch TryGetLastUncompletedLevel(refactored::MapData& map);
    static LevelSearch TryGetFirstLevelWithoutAllStars(refactored::MapData& map);
    /// Open, with two stars a level.
    static bool IsComplete(const refactored::MapData& map);
    /// Open, with every star, now or before a reset.
    static bool IsFullComplete(const refactored::MapData& map);

    /// Does nothing once the level has used up its replacements.
    static void ChangeTask(refactored::LevelData& level, int slot, int newTaskId);
    /// Moves on to the next block of the pool, and after the last to the second.
    static void SetNewTasks(refactored::MapData& map, int levelId);

    // These save.
    static void OnRewardCollected(refactored::MapData& map, int levelId);
    static void Open(refactored::MapData& map);
};

}  // namespace nebrix
