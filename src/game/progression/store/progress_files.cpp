/*
 * Lays out story progress as paths, keys and typed values, and writes them to the player's files.
 * The Add methods copy values from the records into a list, going from location to level to task
 * as far as the depth asks. Write and WriteMissing then work from that list alone, without
 * touching the records.
 */
#include "game/progression/store/progress_files.h"

#include <fmt/format.h>

#include "game/core/files/player_data_files.h"
#include "game/core/time/time_texts.h"

namespace nebrix::progress_files {

std::string GetPath() {
    return "Data";
}

// Each path extends the one above it: location 2 is Data/00_2, its level 5 is Data/00_2/01_5, and
// task 1 of that is Data/00_2/01_5/02_1.
std::string GetPath(int mapId) {
    return fmt::format("{}/00_{}", GetPath(), mapId);
}

std::string GetPath(int mapId, int levelId) {
    return fmt::format("{}/01_{}", GetPath(mapId), levelId);
}

std::string GetPath(int mapId, int levelId, int taskId) {
    return fmt::format("{}/02_{}", GetPath(mapId, levelId), taskId);
}

std::string CollectedRewardKey(int mapId, size_t entry) {
    // There is no separator, so location 1 with entry 12 and location 11 with entry 2 both give
    // 28112. They stay apart because each key is put in its own location's directory.
    return fmt::format("28{}{}", mapId, entry);
}

void Batch::AddMap(refactored::MapData& map, Save save, SaveDepth depth) {
    const std::string path = GetPath(map.mapDataBaseId);
    Add(path, IS_OPEN, map.isOpen.value());
    if (save == Save::First) {
        Add(path, SCENE_LOCALIZE_NAME, map.sceneLocalizeName.value());
        Add(path, IS_OPEN_SKIN, map.isOpenSkin.value());
        // The cast picks the variant's alternative and with it the type handed to the store.
        Add(path, SCENE_OLD_INDEX, static_cast<uint8_t>(map.sceneOldIndex));
        Add(path, OPENED_SKIN, static_cast<uint8_t>(map.openedSkin.value()));
        Add(path, MAP_LAST_RESET_TIME, DateTimeExtension::ToXMLString(map.lastResetTime));
        // Records whether there is a controller, not the controller itself.
        Add(path, GAME_CONTROLLER, map.gameController() != nullptr);
    }
    // An empty list adds no entry, so a file written earlier keeps its content.
    if (!map.rewardsIndexes.empty()) Add(path, AFTER_LEVEL_REWARDS_INDEXES, map.rewardsIndexes);
    for (size_t i = 0; i < map.levelsRewardData.size(); ++i) {
        // The flags may be fewer than the rewards; a reward without a flag is stored as not
        // collected.
        Add(path, CollectedRewardKey(map.mapDataBaseId, i),
            i < map.isRewardsCollected.size() && map.isRewardsCollected[i]);
    }

    if (depth.levels) Add(path, COUNT, map.levelsCount());
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        if (depth.levels) {
            AddLevel(map.GetLevel(levelId), save, depth);
        } else if (depth.tasks) {
            // With tasks but not levels, the levels' own values are left out, and the tasks go as
            // Changed even in a first save, so their targets are not written.
            AddTasks(map.GetLevel(levelId), Save::Changed);
        }
    }
}

void Batch::AddLevel(refactored::LevelData& level, Save save, SaveDepth depth) {
    const std::string path = GetPath(level.mapDataBaseId, level.levelDataBaseId);
    Add(path, IS_OPEN, level.isOpen.value());
    Add(path, PLAYER_LEVEL_ID, level.playerLevelId.value());
    Add(path, CHANGE_TASK_LIST, level.changeTaskList.value());
    if (depth.tasks) AddTasks(level, save);
}

void Batch::AddTasks(refactored::LevelData& level, Save save) {
    // The count goes with the full set of tasks; adding a single task leaves it alone.
    Add(GetPath(level.mapDataBaseId, level.levelDataBaseId), COUNT, level.tasksCount());
    for (int taskId = 0; taskId < level.tasksCount(); ++taskId) AddTask(level, taskId, save);
}

void Batch::AddTask(refactored::LevelData& level, int taskId, Save save) {
    const std::string path = GetPath(level.mapDataBaseId, level.levelDataBaseId, taskId);
    const refactored::TaskData& task = level.GetTask(taskId);
    if (save == Save::First) Add(path, TO_FINISH_SCORE_TASK, static_cast<uint16_t>(task.toFinishScoreTask));
    // Neither isFinished nor the current score is added, so a finish that has not become a
    // completion is not part of the save.
    Add(path, IS_TASK_COMPLETED, task.isCompleted);
    Add(path, IS_TASK_REWARD_GOT, task.isRewardGot.value());
}

void Batch::Add(const std::string& path, std::string_view key, decltype(File::value) value) {
    _files.push_back({path, std::string(key), std::move(value)});
}

void Batch::Write() const {
    for (const File& file : _files) file.Write();
}

void Batch::WriteMissing() const {
    for (const File& file : _files) {
        // The test is made for each key, so a directory that is partly filled gets just the values
        // it lacks.
        if (!PlayerDataFiles::HasKey(file.path, file.key)) file.Write();
    }
}

void Batch::File::Write() const {
    // visit passes on the type the variant holds, so SetKey receives a bool, a number, a list or a
    // text and not the variant.
    std::visit([this](const auto& content) { PlayerDataFiles::SetKey(path, key, content); }, value);
}

}  // namespace nebrix::progress_files
