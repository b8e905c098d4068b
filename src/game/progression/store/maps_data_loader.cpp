/*
 * Builds the story records from the progress files and the preferences, and writes them back.
 * LoadMap, LoadLevel and LoadTask fall back on the design record where a value has no file, and
 * wrap most fields with Lazy so that reading waits until the value is asked for. Deferred readers
 * may go back through MapsDataBase to a finished record, which is why they must not run while that
 * record is still being built. Bulk saves gather one First batch for each location, while the
 * SaveChanged methods gather a Changed batch for a single location, level or task.
 */
#include "game/progression/store/maps_data_loader.h"

#include <fmt/format.h>

#include "game/core/files/player_data_files.h"
#include "game/core/time/time_texts.h"
#include "game/progression/design/maps_rewards_base.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/store/progress_files.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;
using progress_files::Batch;
using progress_files::GetPath;
using Files = PlayerDataFiles;
namespace keys = progress_files;

constexpr std::string_view APPLICATION_VERSION_KEY = "ApplicationVersion";

std::string CompleteTasksKey(int mapId) {
    return fmt::format("Map_{}_CompleteTasks", mapId);
}

std::string RefreshCountKey(int mapId) {
    return fmt::format("_TASKS_REFRESH_COUNT_{}", mapId);
}

// The field's value type is deduced from what `read` returns, through std::function. That is why
// the reader of `openedSkin` turns its byte into an int.
template <class Read>
auto Lazy(Read read) {
    return refactored::LoadedData(std::function(std::move(read)));
}

/// A slot is filled by the location of its own index, unless the remote order moved them at the first start.
int LoadDesignIndex(int mapId) {
    // The stored index is a byte. One that the design no longer reaches gives way to the slot's
    // own number: with 10 locations, a stored 12 in slot 3 yields 3.
    const int index = Files::GetByte(GetPath(mapId), keys::SCENE_OLD_INDEX, static_cast<uint8_t>(mapId));
    return index < MapsDataBase::data().actualMapCount ? index : mapId;
}

// Only the indexes of the drawn rewards are stored; replaying them for the location's kind brings
// the rewards back. If the replay gives nothing, the indexes stay in the record but no rewards are
// set.
void LoadAfterLevelRewards(refactored::MapData& map) {
    const std::string path = GetPath(map.mapDataBaseId);
    map.rewardsIndexes = Files::GetByteArray(path, keys::AFTER_LEVEL_REWARDS_INDEXES);
    if (!map.rewardsIndexes.empty()) {
        const auto drawn = MapsRewardsBase::LoadFromResources().ReplayRewardData(map.locationType, map.rewardsIndexes);
        if (drawn) map.SetLevelRewards(*drawn);
    }
    for (size_t i = 0; i < map.isRewardsCollected.size(); ++i) {
        map.isRewardsCollected[i] = Files::GetBool(path, keys::CollectedRewardKey(map.mapDataBaseId, i));
    }
}

int LoadGetCompleteTaskCountOnMap(int mapId) {
    const std::string key = CompleteTasksKey(mapId);
    // The first request counts the tasks and stores the result. From then on the preference is the
    // truth and the tasks are not counted again here.
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, MapDataExtension::GetCompleteTaskCount(MapsDataBase::GetMap(mapId)));
    return Prefs().GetInt(key);
}

std::vector<uint8_t> LoadActiveTasks(const std::string& path, const LevelData& design) {
    std::vector<uint8_t> ids = Files::GetByteArray(path, keys::PLAYER_LEVEL_ID);
    // The size is tested first because the maximum of an empty range is undefined. One id outside
    // the pool rejects the whole list: with a pool of 5, the ids 0, 1, 5 give way to the design's.
    if (ids.size() == TASKS_IN_LEVEL && std::ranges::max(ids) < design.levelTasks.size()) return ids;
    return {design.playerLevelId.begin(), design.playerLevelId.end()};
}

Batch FirstSaveMap(int mapId, SaveDepth depth) {
    Batch batch;
    batch.AddMap(MapsDataBase::GetMap(mapId), keys::Save::First, depth);
    return batch;
}

uint8_t SlotCount() {
    return static_cast<uint8_t>(MapsDataBase::mapsCount());
}

}  // namespace

int MapsDataLoader::LoadMapsCount() {
    int count = Files::GetByte(GetPath(), keys::COUNT);
    // Without a count, the slots are probed from 0 up to the first that has no open flag, so flags
    // in slots 0, 1, 2 and 4 give 3. The probe ends at 255, the most that the stored byte can
    // hold.
    if (count > 0) return count;
    while (count < UINT8_MAX && Files::HasKey(GetPath(count), keys::IS_OPEN)) ++count;
    if (count > 0) Files::SetKey(GetPath(), keys::COUNT, static_cast<uint8_t>(count));
    return count;
}

std::optional<int> MapsDataLoader::LoadVersion() {
    if (!Prefs().HasKey(APPLICATION_VERSION_KEY)) return std::nullopt;
    return Prefs().GetInt(APPLICATION_VERSION_KEY);
}

void MapsDataLoader::SaveCurrentVersion(int version) {
    Prefs().SetInt(APPLICATION_VERSION_KEY, version);
}

refactored::MapData MapsDataLoader::LoadMap(int mapId) {
    // The two numbers differ once locations have been dealt into other slots: the design comes
    // from the first, the file paths from the second.
    refactored::MapData map(LoadDesignIndex(mapId), mapId);
    const std::string path = GetPath(mapId);
    // The readers below copy this pointer and the path, never a reference to `map`, a local that
    // is gone when they run. The design records therefore have to stay where they are.
    const MapData* design = &map.design();

    // The preference that mirrors the open flag stands in for its file.
    map.isOpen = refactored::ObservedLoadedData<bool>(std::function(
        [=] { return Files::GetBool(path, keys::IS_OPEN, mapId == 0 || LoadIsKindOpen(design->locationType)); }));
    map.sceneLocalizeName =
        Lazy([=] { return Files::GetString(path, keys::SCENE_LOCALIZE_NAME, design->sceneLocalizeName); });
    map.isOpenSkin = Lazy([=] { return Files::GetBool(path, keys::IS_OPEN_SKIN, design->isOpenSkin); });
    map.openedSkin =
        Lazy([=] { return int{Files::GetByte(path, keys::OPENED_SKIN, static_cast<uint8_t>(design->openedSkin))}; });
    // A missing or unreadable text gives a default DateTime instead of an error.
    map.lastResetTime = Lazy([=] {
        const std::string text = Files::GetString(path, keys::MAP_LAST_RESET_TIME);
        return DateTimeExtension::TryConvertToDateTime(text).value_or(engine::DateTime());
    });
    // Has to stay deferred: the count goes through GetMap, which would ask for this same slot
    // before it is filled.
    map.completeTasksCount = Lazy([=] { return LoadGetCompleteTaskCountOnMap(mapId); });
    LoadAfterLevelRewards(map);
    return map;
}

refactored::LevelData MapsDataLoader::LoadLevel(const refactored::MapData& map, int levelId) {
    const int mapId = map.mapDataBaseId;
    const std::string path = GetPath(mapId, levelId);
    const LevelData* design = &map.design().levels[levelId];

    refactored::LevelData level(mapId, levelId, design->levelTasks.size());
    level.gameModes = design->gameModes;
    // Nothing but opening its location would ever open a first level again.
    level.isOpen =
        Lazy([=] { return Files::GetBool(path, keys::IS_OPEN, levelId == 0 && MapsDataBase::GetMap(mapId).isOpen); });
    level.playerLevelId = Lazy([=] { return LoadActiveTasks(path, *design); });
    level.changeTaskList = Lazy([=] { return Files::GetByteArray(path, keys::CHANGE_TASK_LIST); });
    return level;
}

refactored::TaskData MapsDataLoader::LoadTask(int mapId, int levelId, int taskId) {
    const std::string path = GetPath(mapId, levelId, taskId);
    auto task =
        refactored::TaskData::FromDesign(MapsDataBase::GetMap(mapId).design().levels[levelId].levelTasks[taskId]);
    task.isRewardGot = Lazy([=] { return Files::GetBool(path, keys::IS_TASK_REWARD_GOT); });
    // Read at once, unlike the reward flag, because the score on the next line depends on it.
    task.isCompleted = Files::GetBool(path, keys::IS_TASK_COMPLETED);
    // A partial score is not restored here. With a target of 50 the task starts at either 50 or 0.
    task.currentScoreTask = task.isCompleted ? task.toFinishScoreTask : 0;
    return task;
}

void MapsDataLoader::Save(SaveDepth depth) {
    Files::SetKey(GetPath(), keys::COUNT, SlotCount());
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) FirstSaveMap(mapId, depth).Write();
}

engine::Routine MapsDataLoader::SaveAsync(SaveDepth depth, int firstMapId) {
    std::vector<engine::Task<void>> writes{Files::SetKeyAsync(GetPath(), std::string(keys::COUNT), SlotCount())};
    for (int mapId = firstMapId; mapId < MapsDataBase::mapsCount(); ++mapId) {
        // The capture runs FirstSaveMap here, on the calling thread, so the worker touches only
        // its own batch and never the records.
        writes.push_back(engine::RunOnWorker([batch = FirstSaveMap(mapId, depth)] { batch.Write(); }));
    }
    // Every write has been started by now, so waiting for them in turn does not make them run in
    // turn. The routine ends after the last one.
    for (const engine::Task<void>& write : writes) co_await write;
}

void MapsDataLoader::SaveChangedMap(int mapId, SaveDepth depth) {
    Batch batch;
    batch.AddMap(MapsDataBase::GetMap(mapId), keys::Save::Changed, depth);
    batch.Write();
}

void MapsDataLoader::SaveChangedLevel(int mapId, int levelId, SaveDepth depth) {
    Batch batch;
    batch.AddLevel(MapsDataBase::GetMap(mapId).GetLevel(levelId), keys::Save::Changed, depth);
    batch.Write();
}

void MapsDataLoader::SaveChangedTask(int mapId, int levelId, int taskId) {
    Batch batch;
    batch.AddTask(MapsDataBase::GetMap(mapId).GetLevel(levelId), taskId, keys::Save::Changed);
    batch.Write();
}

void MapsDataLoader::SaveCompleteTasksCount(refactored::MapData& map, int count) {
    // Record and preference have to change together: a later load takes the preference as it is
    // and would bring an outdated count back.
    map.completeTasksCount.SetValue(count);
    Prefs().SetInt(CompleteTasksKey(map.mapDataBaseId), count);
}

bool MapsDataLoader::LoadIsKindOpen(Locations location) {
    // The key is the enumerator's name, so the flag follows the kind of location and not its slot.
    // Renaming an enumerator would lose its flag.
    return Prefs().GetInt(engine::EnumName(location)) == 1;
}

void MapsDataLoader::SaveIsKindOpen(Locations location, bool isOpen) {
    Prefs().SetBool(engine::EnumName(location), isOpen);
}

int MapsDataLoader::LoadRefreshCount(int mapId) {
    return Prefs().GetInt(RefreshCountKey(mapId));
}

void MapsDataLoader::SaveRefreshCount(int mapId, int count) {
    Prefs().SetInt(RefreshCountKey(mapId), count);
}

}  // namespace nebrix
