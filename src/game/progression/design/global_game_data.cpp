/*
 * Loads the designed story from data and rejects data that breaks its rules. The Describe methods
 * bind the fields, and the AfterLoad methods check them and fill in what is derived: a location
 * copies the levels and rewards of its story, and the database makes a default display order. A
 * location relies on the check that its story has at least one level. Each task is a single text,
 * which the codec at the end takes apart with the word readers at the top.
 */
#include "game/progression/design/global_game_data.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/base/text_format.h"
#include "engine/text/localization.h"

namespace nebrix {
namespace {

constexpr int kHighestTarget = 65535;
/// Slots and pool indexes are stored as bytes.
constexpr int kMostEntries = 255;

// Leaves `index` alone unless the whole word fits, so the caller can try one prefix after another.
// "skin=7" gives 7, while "skin=", "skin=-1" and "bot=7" fail for the prefix "skin=".
bool ReadIndex(std::string_view word, std::string_view prefix, int& index) {
    const auto number = word.starts_with(prefix) ? engine::ParseInt(word.substr(prefix.size())) : std::nullopt;
    if (!number || *number < 0) return false;
    index = *number;
    return true;
}

// Tries the readings in a fixed order: number, booster, prefixed index, object name. A name that
// were both a booster and an object would be taken as the booster.
bool ReadTaskWord(std::string_view word, TaskGoal& task) {
    if (const auto target = engine::ParseInt(word)) {
        task.toFinishScoreTask = *target;
        // An out-of-range target is already stored here, but the false result makes the codec
        // reject the whole task.
        return *target >= 1 && *target <= kHighestTarget;
    }
    if (const auto booster = engine::ParseEnum<BoosterType>(word)) {
        task.unavailableBooster = *booster;
        return true;
    }
    return ReadIndex(word, "skin=", task.skinDataId) || ReadIndex(word, "bot=", task.enemyNameIndex) ||
           task.typeObject.SetByName(word);
}

}  // namespace

ENGINE_RECORD(StoryLevels);
ENGINE_RECORD(GlobalGameData);

void LevelData::Describe(engine::Fields& fields) {
    fields.Optional("mode", gameModes);
    fields.Required("tasks", levelTasks);
}

void LevelData::AfterLoad() const {
    // Six tasks is the least that passes; 7 fails as an incomplete block, and 255 still passes
    // because it is 85 blocks.
    const auto count = std::ssize(levelTasks);
    if (count < 2 * TASKS_IN_LEVEL || count > kMostEntries || count % TASKS_IN_LEVEL != 0) {
        throw std::invalid_argument("a level needs two or more blocks of three tasks");
    }
}

void StoryLevels::Describe(engine::Fields& fields) {
    fields.Required("levels", levels);
    fields.Optional("levelRewards", levelRewards);
}

void StoryLevels::AfterLoad() {
    // MapData::AfterLoad takes the front of this list, which needs at least one element.
    if (levels.empty()) throw std::invalid_argument("a location needs a level");
    // Level ids count from 0, so with five levels a reward may sit at 0 to 4.
    for (const auto& [levelId, reward] : levelRewards) {
        if (levelId < 0 || levelId >= std::ssize(levels))
            throw std::invalid_argument("a reward lies beyond the levels");
    }
}

void MapData::Describe(engine::Fields& fields) {
    fields.Required("locationType", locationType);
    fields.Optional("cardType", cardType);
    fields.Required("ico", ico);
    fields.Required("sceneLocalizeName", sceneLocalizeName);
    fields.Optional("unlockDescriptionTerm", unlockDescriptionTerm);
    fields.Optional("starsToUnlock", starsToUnlock).Range(0);
    fields.Required("sceneId", sceneId).Range(0);
    fields.Optional("resetCooldowTime", resetCooldowTime);
    fields.Optional("resetCooldownRewardTime", resetCooldownRewardTime);
    fields.Optional("mapReward", mapReward).Range(0);
    fields.Optional("openedSkin", openedSkin).Range(0, kMostEntries);
    fields.Optional("isOpenSkin", isOpenSkin);
    fields.Optional("isOpen", isOpen);
    fields.Required("story", story);
}

void MapData::AfterLoad() {
    // Both terms are looked up at load, the default unlock term included, so the localization has
    // to be available before the locations are loaded.
    for (const std::string& term : {"Locations/" + sceneLocalizeName, unlockDescriptionTerm}) {
        if (!engine::Localization::HasTerm(term)) throw std::invalid_argument(fmt::format("unknown term '{}'", term));
    }
    // A copy, so that opening a level or changing its progress here leaves the story asset, which
    // another location may also use, as it was.
    levels = story->levels;
    levels.front().isOpen = isOpen;
    for (const auto& [levelId, reward] : story->levelRewards) levelRewards.push_back({levelId, reward});
}

GlobalGameData& GlobalGameData::LoadFromResources() {
    return engine::LoadAsset<GlobalGameData>("GlobalData");
}

void GlobalGameData::Describe(engine::Fields& fields) {
    fields.Required("version", version);
    fields.Required("maps", maps);
    fields.Required("actualMapCount", actualMapCount).Range(1, kMostEntries);
    fields.Optional("tasksLeaderboardId", tasksLeaderboardId);
    fields.Optional("displayOrder", displayOrder).Range(0);
    fields.Optional("reference", reference);
}

void GlobalGameData::AfterLoad() {
    // Must come before GetMaps below, which takes the first actualMapCount maps and has no bounds
    // check of its own.
    if (actualMapCount > std::ssize(maps)) throw std::invalid_argument("'actualMapCount' exceeds the maps");
    // With three locations in use the default is 0, 1, 2. An order given in the data is kept as it
    // is.
    if (displayOrder.empty()) {
        displayOrder.resize(GetMaps().size());
        std::iota(displayOrder.begin(), displayOrder.end(), 0);
    }
}

}  // namespace nebrix

// For "AbsorbObjects 12 cars > 150 coins" the left half gives the type, target 12 and the object,
// and the right half gives the reward. Exactly one '>' is needed: a task without a reward fails,
// and so does one with two.
void engine::Codec<nebrix::TaskData>::Load(nebrix::TaskData& task, const DataNode& data, const LoadContext&) {
    const std::vector<std::string> halves = Split(data.AsText(), '>');
    if (halves.size() != 2) data.Fail("expected a task such as 'AbsorbObjects 12 cars > 150 coins'");

    // Trimming removes the space before '>', which would otherwise trail the last word. The first
    // word has to be the type.
    const std::vector<std::string> words = Split(Trim(halves[0]), ' ');
    task.taskType = LoadValue<nebrix::TaskType>(data.WithText(words.front()));
    // The other words are told apart by their form, not their place. When two of the same kind
    // appear, the later one wins.
    for (const std::string& word : std::span(words).subspan(1)) {
        if (!nebrix::ReadTaskWord(word, task)) data.Fail(fmt::format("a task cannot have '{}'", word));
    }
    task.reward = LoadValue<nebrix::RewardLink>(data.WithText(halves[1]));
    // Only a coin reward sets the worth; for any other reward moneyReward keeps the value it had.
    if (task.reward.name == "coins") task.moneyReward = task.reward.count;
}
