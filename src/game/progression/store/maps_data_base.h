#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "game/progression/locations.h"
#include "game/progression/store/map_data.h"

namespace nebrix {

/// The story progress: the location slots, the level being played, and the booking of tasks and locations.
/// A `mapId` is a slot, never a Locations value. A `taskSlot` is one of the current level's three active tasks.
class MapsDataBase {
public:
    /// The selected or played location and level; whoever selects or starts one sets them.
    static inline int currentMap = 0;
    static inline int currentLevel = 0;

    /// The design database.
    static GlobalGameData& data();

    // Slots, loading and saving.
    /// The start-up load: converts, repairs and merges the save as needed.
    static engine::Routine LoadDataAsync();
    /// The save comes from an older version. Ask before the load, which brings it up to date.
    static bool IsUpgradeApp();
    static int mapsCount();
    /// Replaces the slots by so many unloaded ones; references to the old records end.
    static void SetMaps(int count);
    static void SetMap(int mapId, refactored::MapData map);
    /// Loaded on first access. Throws when there is no such slot.
    static refactored::MapData& GetMap(int mapId);
    static refactored::MapData& GetMap(Locations locationType) { return GetMap(GetMapIndex(locationType)); }
    /// -1 when no slot has that kind.
    static int GetMapIndex(Locations locationType);
    static void SaveMaps(SaveDepth depth);
    static engine::Routine SaveMapsAsync(SaveDepth depth);

    // Queries.
    static refactored::LevelData& GetCurrentLevel() { return GetMap(currentMap).GetLevel(currentLevel); }
    static refactored::TaskData& GetTask(int taskSlot) { return GetCurrentLevel().GetActiveTask(taskSlot); }
    /// Over all locations.
    static int GetCompleteTaskCount();
    /// The basis of the goal for the global task refresh: 30 a location, though each has more.
    static int GetMaxTaskCount();
    static bool IsCurrentLevelLast();
    static bool IsLocationAllTasksCompleted(int mapId = currentMap);
    /// In the current location.
    static std::optional<int> GetNextLevelId(int levelId);
    /// Special locations are skipped.
    static std::optional<int> TryGetNextMapId(int mapId = currentMap);
    /// The location that gems can open next.
    static std::optional<int> TryGetNextLockedCommonMapID();
    static int GetMapUnlockHardCost(int mapId);
    static const RewardLink& GetMapResetBonus(int mapId);

    // Bookings.
    /// Completes the task and pays its star, whatever its state was, unless the location's stars already paid it.
    static void CompleteTask(int taskSlot);
    /// The same for an active task of any level.
    static void CompleteTask(int mapId, int levelId, int taskSlot);
    /// Books the active tasks that were finished in this match.
    static void CompleteCurrentTasks();
    static void SaveCurrentTasks();
    static void ResetUncompletedTasksProgress();
    /// Books a task's reward as taken, by its index in the level's pool: with what the reward grants, so that a game
    /// that ends while the reward shows offers it again.
    static void TakeTaskReward(int mapId, int levelId, int taskId);
    /// Whether the location's stars beyond its count of completed tasks pay for the next task met there: they were
    /// paid for tasks that a save written apart lost from its files.
    static bool IsNextTaskPaid(int mapId);
    /// Sets each location's count to the tasks its files hold as met, where an older release wrote the save apart:
    /// stars short of them are paid, with the rewards that the lost frames claimed; stars beyond them stay, and pay
    /// for the next tasks met there. After the stars are loaded.
    static void RecountCompletedTasks();

    // Opening and closing.
    /// Opens and announces every common location whose stars are reached.
    static void CheckStarsForNextMaps();
    /// A location that the stars open, whether or not it was opened some other way first.
    static bool IsReachedByPlay(int mapId);
    static void OpenMap(int mapId);
    static void OpenPurchasedLocation(int mapId) { OpenMap(mapId); }
    static void CloseLocation(int mapId);
};

/// Reports what happens to locations to the achievements and the rating prompt.
class LocationsAchievements {
public:
    static void CheckOpenedCount();
    static void SubmitAllTasksCompleted(int mapId);
};

}  // namespace nebrix
