// What MapsDataLoader does to a save after an update of the game.

#include "game/core/files/player_data_files.h"
#include "game/economy/currencies/stars.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_files.h"

namespace nebrix {
namespace {

using progress_files::GetPath;
using Files = PlayerDataFiles;
namespace keys = progress_files;

// Older versions stored design values beside the progress.
constexpr std::string_view kObsoleteMapKeys[] = {"07", "25"};
constexpr std::string_view kObsoleteLevelKey = "12";
constexpr std::string_view kObsoleteTaskKeys[] = {"15", "16", "18", "17", "19", "20", "23", "10", "08", "05"};

/// Calls `visit(path, task)` for every task that the design has.
template <class Visit>
void ForEachTask(int mapId, const MapData& design, Visit visit) {
    for (int levelId = 0; levelId < std::ssize(design.levels); ++levelId) {
        const std::vector<TaskData>& pool = design.levels[levelId].levelTasks;
        for (int taskId = 0; taskId < std::ssize(pool); ++taskId) visit(GetPath(mapId, levelId, taskId), pool[taskId]);
    }
}

/// Older versions stored a score in place of the completed flag.
void ReSaveTask(const std::string& path, const TaskData&) {
    // A task without a reward file has nothing to convert, and one with the completed flag has
    // been converted already, so a repeated run changes nothing.
    if (!Files::HasKey(path, keys::IS_TASK_REWARD_GOT) || Files::HasKey(path, keys::IS_TASK_COMPLETED)) return;
    // Both numbers come from the save, not from today's design, whose target may differ: 40 of a
    // stored 40 counts as completed, 39 does not.
    Files::SetKey(
        path, keys::IS_TASK_COMPLETED,
        Files::GetUshort(path, keys::CURRENT_SCORE_TASK) >= Files::GetUshort(path, keys::TO_FINISH_SCORE_TASK));
}

void ReSaveMap(int mapId) {
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    // Has to come before the batch. Gathering the tasks loads their completed flags, and a flag
    // not yet converted would be loaded as its default and then stored as such.
    ForEachTask(mapId, map.design(), ReSaveTask);
    // Whatever has no file has just been loaded as its default.
    keys::Batch batch;
    batch.AddMap(map, keys::Save::First, {.levels = true, .tasks = true});
    batch.WriteMissing();
}

void RemoveObsoleteData(int mapId, const MapData& design) {
    for (const std::string_view key : kObsoleteMapKeys) Files::DeleteKey(GetPath(mapId), key);
    for (int levelId = 0; levelId < std::ssize(design.levels); ++levelId) {
        Files::DeleteKey(GetPath(mapId, levelId), kObsoleteLevelKey);
    }
    ForEachTask(mapId, design, [](const std::string& path, const TaskData& task) {
        for (const std::string_view key : kObsoleteTaskKeys) Files::DeleteKey(path, key);
        const int score = Files::GetUshort(path, keys::CURRENT_SCORE_TASK);
        // Clears a score that was under way and keeps one that reached the target: with a target
        // of 30, 12 becomes 0 and 30 stays.
        if (score > 0 && score < task.toFinishScoreTask) Files::SetKey(path, keys::CURRENT_SCORE_TASK, uint16_t{0});
    });
}

void CheckOpenedMaps() {
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        const MapData& design = MapsDataBase::data().GetMap(mapId);
        // Both conditions are needed: the design marks the location as open, and the player has
        // the stars it asks for.
        if (design.isOpen && Stars::global().CheckIsHave(design.starsToUnlock)) MapsDataBase::OpenMap(mapId);
    }
}

}  // namespace

engine::Routine MapsDataLoader::ReSaveUpdatedDataAsync() {
    // Locations that the save lacks altogether are left to the merge.
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        ReSaveMap(mapId);
        co_await engine::NextFrame();
    }
}

engine::Routine MapsDataLoader::MergeMapsAfterUpdateAsync() {
    // Taken before SetMaps replaces the slots, since afterwards nothing tells the saved locations
    // from the added ones.
    const int oldCount = MapsDataBase::mapsCount();
    const int newCount = MapsDataBase::data().actualMapCount;
    // Drops the loaded records too, so GetMap below loads the old slots afresh from their files.
    MapsDataBase::SetMaps(newCount);
    for (int mapId = 0; mapId < newCount; ++mapId) {
        if (mapId < oldCount) {
            RemoveObsoleteData(mapId, MapsDataBase::GetMap(mapId).design());
        } else {
            MapsDataBase::SetMap(mapId, refactored::MapData::FromDesign(mapId, mapId));
        }
        co_await engine::NextFrame();
    }
    // Waits until the loop has filled the added slots, because it may open any of them.
    CheckOpenedMaps();
    // Only the added slots are written whole. Going from 10 to 12 writes the count and slots 10
    // and 11; if nothing was added, the count alone is written.
    co_await SaveAsync({.levels = true, .tasks = true}, oldCount);
}

}  // namespace nebrix
