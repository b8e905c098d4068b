#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "game/progression/store/map_data.h"

namespace nebrix {

/// Keeps the story progress in the file store, one value to a file. A file that is damaged or missing costs at
/// most its own value. Main thread only: the workers of a parallel save are handed copies of what they write.
class MapsDataLoader {
public:
    /// 0 when there is no save. A lost root file is restored from the locations' directories.
    static int LoadMapsCount();
    static bool HasSave() { return LoadMapsCount() > 0; }
    /// The design version that the save was last brought up to.
    static std::optional<int> LoadVersion();
    static void SaveCurrentVersion(int version);

    // The first access to a record.
    static refactored::MapData LoadMap(int mapId);
    static refactored::LevelData LoadLevel(const refactored::MapData& map, int levelId);
    static refactored::TaskData LoadTask(int mapId, int levelId, int taskId);

    // Every value of every location.
    static void Save(SaveDepth depth);
    /// From `firstMapId` on, a worker for each location.
    static engine::Routine SaveAsync(SaveDepth depth, int firstMapId = 0);

    // What play changes.
    static void SaveChangedMap(int mapId, SaveDepth depth = {});
    static void SaveChangedLevel(int mapId, int levelId, SaveDepth depth = {});
    static void SaveChangedTask(int mapId, int levelId, int taskId);
    static void SaveLevelAfterReset(int mapId, int levelId) { SaveChangedLevel(mapId, levelId); }

    // Values that lie in the preferences.
    /// Also sets the record's count.
    static void SaveCompleteTasksCount(refactored::MapData& map, int count);
    static bool LoadIsKindOpen(Locations location);
    static void SaveIsKindOpen(Locations location, bool isOpen);
    /// How often the location was reset.
    static int LoadRefreshCount(int mapId);
    static void SaveRefreshCount(int mapId, int count);

    // After an update of the game.
    /// Fills in what a save of an older version lacks, one location a frame.
    static engine::Routine ReSaveUpdatedDataAsync();
    /// Brings the number of slots to the design's.
    static engine::Routine MergeMapsAfterUpdateAsync();

    /// In gems: the remote price, else the last one fetched, else the design's.
    static int GetMapHardCost(Locations location);
};

}  // namespace nebrix
