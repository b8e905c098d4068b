#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/progression/store/map_data.h"

/// The layout of the story progress in the file store. Saves depend on every name here.
namespace nebrix::progress_files {

/// The directories of the whole story, a location, a level and a task.
std::string GetPath();
std::string GetPath(int mapId);
std::string GetPath(int mapId, int levelId);
std::string GetPath(int mapId, int levelId, int taskId);

/// In any directory but a task's: the number of directories in it.
inline constexpr std::string_view COUNT = "00";
/// Of a location or a level.
inline constexpr std::string_view IS_OPEN = "03";

// The root.
inline constexpr std::string_view MAPS_HARD_OPEN_COST = "29";

// A location.
inline constexpr std::string_view SCENE_LOCALIZE_NAME = "02";
inline constexpr std::string_view IS_OPEN_SKIN = "04";
inline constexpr std::string_view SCENE_OLD_INDEX = "06";
inline constexpr std::string_view OPENED_SKIN = "09";
inline constexpr std::string_view GAME_CONTROLLER = "11";
inline constexpr std::string_view MAP_LAST_RESET_TIME = "27";
inline constexpr std::string_view AFTER_LEVEL_REWARDS_INDEXES = "29";
std::string CollectedRewardKey(int mapId, size_t entry);

// A level.
inline constexpr std::string_view PLAYER_LEVEL_ID = "13";
inline constexpr std::string_view CHANGE_TASK_LIST = "14";

// A task. The score is read only from saves of older versions.
inline constexpr std::string_view CURRENT_SCORE_TASK = "21";
inline constexpr std::string_view TO_FINISH_SCORE_TASK = "22";
inline constexpr std::string_view IS_TASK_REWARD_GOT = "24";
inline constexpr std::string_view IS_TASK_COMPLETED = "26";

/// A first save also writes the values that play never changes.
enum class Save { Changed, First };

/// Values taken from the records, to be written later and on any thread.
class Batch {
public:
    void AddMap(refactored::MapData& map, Save save, SaveDepth depth);
    void AddLevel(refactored::LevelData& level, Save save, SaveDepth depth);
    void AddTask(refactored::LevelData& level, int taskId, Save save);

    void Write() const;
    /// Leaves the files that exist as they are.
    void WriteMissing() const;

private:
    struct File {
        std::string path;
        std::string key;
        std::variant<bool, uint8_t, uint16_t, int, std::vector<uint8_t>, std::string> value;

        void Write() const;
    };

    void AddTasks(refactored::LevelData& level, Save save);
    void Add(const std::string& path, std::string_view key, decltype(File::value) value);

    std::vector<File> _files;
};

}  // namespace nebrix::progress_files
