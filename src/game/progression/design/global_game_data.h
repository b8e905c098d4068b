#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"
#include "game/core/time/time_span_link.h"
#include "game/economy/rewards/reward_link.h"
#include "game/match/modes/game_mode_types.h"
#include "game/progression/locations.h"
#include "game/progression/object_type.h"
#include "game/progression/tasks/task_type.h"

// The story as it was designed. What the player has made of it lives in the records of the same names in
// nebrix::refactored. The fields marked "older save" change only while that save is converted.
namespace nebrix {

inline constexpr int TASKS_IN_LEVEL = 3;

/// What a task asks and pays.
struct TaskGoal {
    TaskType taskType = TaskType::LocationPercent;
    /// The target, 1 to 65,535.
    int toFinishScoreTask = 1;
    ObjectType typeObject;
    BoosterType unavailableBooster{};
    int skinDataId = 0;
    /// Among the bots' nicknames.
    int enemyNameIndex = 0;
    RewardLink reward;
    /// The task's worth in coins.
    int moneyReward = 0;
};

/// In data, one text: the type; then, in any order, its target, object, booster, `skin=ID` and `bot=INDEX`; then
/// the reward. `AbsorbObjects 12 cars > 150 coins`.
struct TaskData : TaskGoal {
    // Older save.
    int currentScoreTask = 0;
    bool isRewardGot = false;
};

struct LevelData {
    GameModeTypes gameModes = GameModeTypes::Solo;
    /// The pool, in blocks of three. A block's first task is the main one, which opens the next level.
    std::vector<TaskData> levelTasks;

    // Older save.
    bool isOpen = false;
    std::vector<int> playerLevelId{0, 1, 2};
    std::vector<int> changeTaskList;

    void Describe(engine::Fields& fields);
    void AfterLoad() const;
};

/// A reward on the level map.
struct LevelRewardData {
    int levelId = 0;
    RewardLink levelReward;
};

/// The levels of a location and the rewards between them: a file of data/catalogues/Story/.
struct StoryLevels final : engine::Record {
    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    std::vector<LevelData> levels;
    engine::OrderedMap<int, RewardLink> levelRewards;
};

enum class LocationsCardsDisplayType : uint8_t {
    /// Opens by stars or gems.
    Common,
    /// Opens only by purchase or reward.
    Special,
};

struct MapData {
    Locations locationType{};
    LocationsCardsDisplayType cardType = LocationsCardsDisplayType::Common;
    engine::Sprite ico;
    std::string sceneLocalizeName;
    std::string unlockDescriptionTerm = "Locations/UnlockByStars";
    int starsToUnlock = 0;
    int sceneId = 0;
    /// The wait after a location reset, and the part of it that an advertisement skips.
    TimeSpanLink resetCooldowTime{.hours = 24};
    TimeSpanLink resetCooldownRewardTime{.hours = 4};
    /// The location's worth in coins.
    int mapReward = 0;
    /// The location's skin, and whether bots may wear it from the start.
    int openedSkin = 0;
    bool isOpenSkin = false;
    engine::Asset<StoryLevels> story;
    std::vector<LevelData> levels;
    std::vector<LevelRewardData> levelRewards;

    /// Open from the start; also the older save's flag.
    bool isOpen = false;
    /// Older save.
    bool isRewardComplate = false;

    std::string nameTerm() const { return "Locations/" + sceneLocalizeName; }

    void Describe(engine::Fields& fields);
    void AfterLoad();
};

/// The design database: every location in slot order.
class GlobalGameData final : public engine::Record {
public:
    static GlobalGameData& LoadFromResources();

    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    MapData& GetMap(int index) { return maps.at(static_cast<size_t>(index)); }
    /// The locations in use.
    std::span<MapData> GetMaps() { return std::span(maps).first(static_cast<size_t>(actualMapCount)); }

    /// A save made for a lower version is repaired at start-up.
    int version = 0;
    std::vector<MapData> maps;
    int actualMapCount = 0;
    /// The online leaderboard of completed tasks.
    std::string tasksLeaderboardId;

    // Older save.
    std::vector<int> displayOrder;
    int globalPlayerPosition = 0;
    /// The design that a save of a lower version was written for; this one, unless given.
    engine::Asset<GlobalGameData> reference;
};

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::TaskData> {
    static void Load(nebrix::TaskData& task, const DataNode& data, const LoadContext& context);
};
