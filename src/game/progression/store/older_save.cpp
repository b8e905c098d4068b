/*
 * Reads and writes the progress that is kept in the preferences as two XML texts, one for scores
 * and rewards and one for open levels, using the design records as its form in memory. LoadData
 * chooses the path. Without a progress text it derives the open locations from the flags stored by
 * kind; a text of the current version is read directly; an older one is read against the reference
 * design, if there is one, and carried over. The last two steps of that choice rest on the version
 * that SaveData stores with the text. Elements are matched by the number in their names.
 */
#include "game/progression/store/older_save.h"

#include <fmt/format.h>

#include "engine/base/xml.h"
#include "game/core/remote/rs_controller.h"
#include "game/progression/design/global_game_data.h"
#include "game/progression/store/maps_data_loader.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::XmlElement;
using platform::Prefs;

constexpr std::string_view kProgressKey = "DataMaps";
constexpr std::string_view kOpenLevelsKey = "OpenedLevelListXML";
constexpr std::string_view kVersionKey = "TaskDataBaseVersion";
constexpr std::string_view kFirstStartKey = "FirstGameStart";

// Reading and writing build their element names from these, such as "map_0", "level0" and
// "base_task_0". Changing one would make the texts already stored unreadable.
constexpr std::string_view kMap = "map_";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kTask = "base_task_";
constexpr std::string_view kActiveTask = "task_id_";
constexpr std::string_view kChangedTask = "change_task_";

/// The locations that the very first version sold, by their index.
constexpr std::pair<int, Locations> kFirstLocations[] = {
    {1, Locations::Town}, {2, Locations::Military}, {3, Locations::House}, {4, Locations::Forest},
    {5, Locations::City}, {6, Locations::Candy},    {7, Locations::Park},  {13, Locations::Necro}};

std::string Numbered(std::string_view prefix, size_t number) {
    return fmt::format("{}{}", prefix, number);
}

/// Calls `visit(element, item)` for each item that has a child of its number.
template <class Items, class Visit>
void ReadChildren(const XmlElement& parent, std::string_view prefix, Items&& items, Visit visit) {
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without a child keeps the value it has, so locations, levels or tasks that the
        // text does not know stay as designed.
        if (const XmlElement* child = parent.Child(Numbered(prefix, i))) visit(*child, items[i]);
    }
}

// The counterpart of ReadChildren. `visit` must not keep the element: the next emplace_back may
// move the children.
template <class Items, class Visit>
void WriteChildren(XmlElement& parent, std::string_view prefix, Items&& items, Visit visit) {
    for (size_t i = 0; i < items.size(); ++i)
        visit(parent.children.emplace_back(XmlElement{Numbered(prefix, i)}), items[i]);
}

/// Stops short at the first that is missing or lies outside the pool.
std::vector<int> ReadTaskIds(const XmlElement& element, std::string_view prefix, int count, const LevelData& level) {
    std::vector<int> ids;
    // For three ids and a pool of 6, a saved 4, 9, 1 gives just 4, because 9 ends the reading. A
    // missing id reads as -1 and ends it too.
    while (std::ssize(ids) < count) {
        const int id = element.Int(Numbered(prefix, ids.size())).value_or(-1);
        if (id < 0 || id >= std::ssize(level.levelTasks)) break;
        ids.push_back(id);
    }
    return ids;
}

void WriteTaskIds(XmlElement& element, std::string_view prefix, const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) element.Set(Numbered(prefix, i), ids[i]);
}

void ReadLevel(const XmlElement& element, LevelData& level) {
    const std::vector<int> active = ReadTaskIds(element, kActiveTask, TASKS_IN_LEVEL, level);
    // Active tasks are taken as a full set or not at all, in which case the design's stay. The
    // list of changed tasks below may be shorter than its counter.
    if (active.size() == TASKS_IN_LEVEL) level.playerLevelId = active;
    level.changeTaskList = ReadTaskIds(element, kChangedTask, element.Int("change_counter_").value_or(0), level);
    ReadChildren(element, kTask, level.levelTasks, [](const XmlElement& saved, TaskData& task) {
        task.currentScoreTask = saved.Int("progress").value_or(0);
        task.isRewardGot = saved.Int("money") == 1;
    });
}

void WriteLevel(XmlElement& element, const LevelData& level) {
    WriteTaskIds(element, kActiveTask, level.playerLevelId);
    // ReadLevel asks for as many ids as this counter says, so it has to match the list written
    // next.
    element.Set("change_counter_", level.changeTaskList.size());
    WriteTaskIds(element, kChangedTask, level.changeTaskList);
    WriteChildren(element, kTask, level.levelTasks, [](XmlElement& saved, const TaskData& task) {
        saved.Set("progress", task.currentScoreTask).Set("money", int{task.isRewardGot});
    });
}

/// In an open location, each level whose predecessor's main task has reached its target.
void CreateOpenLevelsSave(GlobalGameData& database) {
    for (MapData& map : database.GetMaps()) {
        if (!map.isOpen) continue;
        // The first level of an open location opens without a condition, and each later one looks
        // only at the level before it. With main tasks at 10 of 10, 3 of 10 and 0 of 10, levels 0
        // and 1 are open and level 2 is closed.
        bool isReached = true;
        for (LevelData& level : map.levels) {
            level.isOpen = isReached;
            // The main task is the first of the active ones, not the first of the pool.
            const TaskData& main = level.levelTasks[level.playerLevelId.front()];
            isReached = main.currentScoreTask >= main.toFinishScoreTask;
        }
    }
}

void LoadOpenLevels(GlobalGameData& database) {
    const auto root = XmlElement::Parse(Prefs().GetString(kOpenLevelsKey));
    // Without a readable text the open levels are worked out from the scores, so the progress must
    // already be in the records.
    if (!root) return CreateOpenLevelsSave(database);
    ReadChildren(*root, kMap, database.GetMaps(), [](const XmlElement& element, MapData& map) {
        // Relies on Read having set the location's flag first. In a closed location the levels
        // keep the state they have.
        if (!map.isOpen) return;
        ReadChildren(element, kLevel, map.levels,
                     [](const XmlElement& saved, LevelData& level) { level.isOpen = saved.Int("open_map") == 1; });
    });
}

void SaveOpenLevels(GlobalGameData& database) {
    XmlElement root{"root"};
    WriteChildren(root, kMap, database.GetMaps(), [](XmlElement& element, const MapData& map) {
        WriteChildren(element, kLevel, map.levels,
                      [](XmlElement& saved, const LevelData& level) { saved.Set("open_map", int{level.isOpen}); });
    });
    Prefs().SetString(kOpenLevelsKey, root.ToString());
}

void Read(GlobalGameData& database) {
    // A text that cannot be parsed leaves the records as they are, and the open levels are still
    // loaded afterwards.
    if (const auto root = XmlElement::Parse(Prefs().GetString(kProgressKey))) {
        const XmlElement* position = root->Child("player_position");
        database.globalPlayerPosition = position ? engine::ParseInt(position->text).value_or(0) : 0;
        ReadChildren(*root, kMap, database.GetMaps(), [](const XmlElement& element, MapData& map) {
            map.isRewardComplate = element.Int("map_money") == 1;
            map.isOpen = element.Int("open_map") == 1;
            ReadChildren(element, kLevel, map.levels, ReadLevel);
        });
    }
    LoadOpenLevels(database);
}

void SaveData(GlobalGameData& database) {
    XmlElement root{"root"};
    root.children.push_back({.name = "player_position", .text = engine::ToText(database.globalPlayerPosition)});
    WriteChildren(root, kMap, database.GetMaps(), [](XmlElement& element, const MapData& map) {
        element.Set("map_money", int{map.isRewardComplate}).Set("open_map", int{map.isOpen});
        WriteChildren(element, kLevel, map.levels, WriteLevel);
    });
    Prefs().SetString(kProgressKey, root.ToString());
    // Names the design that the text was written for; LoadData compares it to choose between
    // reading and carrying over.
    Prefs().SetInt(kVersionKey, database.version);
    SaveOpenLevels(database);
}

/// Only the tokens that a '_' ends count here.
void GetRemoteLocationsOrder(GlobalGameData& database) {
    const auto tokens = engine::Split(RSController::RSGetRemoteString(RemoteKeysContainer::locationsOrder), '_');
    // "2_0_1" sets slots 0 and 1 and leaves slot 2 as designed, while "2_0_1_" sets all three. The
    // new order is not checked for duplicates here.
    for (size_t slot = 0; slot < std::min(tokens.size() - 1, database.displayOrder.size()); ++slot) {
        // A token that is not a number becomes -1 and fails the range test, so its slot keeps the
        // design's value.
        const int index = engine::ParseInt(tokens[slot]).value_or(-1);
        if (index >= 0 && index < database.actualMapCount) database.displayOrder[slot] = index;
    }
}

void CheckPreviousSave(GlobalGameData& database) {
    database.globalPlayerPosition = 1;
    for (const auto& [index, location] : kFirstLocations) {
        // The table may name an index that the design does not have; such an entry is skipped.
        if (index < database.actualMapCount) database.GetMap(index).isOpen = MapsDataLoader::LoadIsKindOpen(location);
    }
    GetRemoteLocationsOrder(database);
    // Follows the remote order, which decides which location is at the front. That one is open
    // whatever its stored flag said.
    database.GetMap(database.displayOrder.front()).isOpen = true;
    // Comes last because it passes over closed locations.
    CreateOpenLevelsSave(database);
}

template <class From, class To, class Carry>
void CarryEach(const From& from, To&& to, Carry carry) {
    // Pairs by position up to the shorter list, so whatever the new design adds keeps its own
    // values.
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) carry(from[i], to[i]);
}

/// The score keeps its share of the target.
void CarryTask(const TaskData& from, TaskData& to) {
    to.isRewardGot = from.isRewardGot;
    // A score exactly on the old target lands exactly on the new one, without rounding.
    if (from.currentScoreTask == from.toFinishScoreTask) {
        to.currentScoreTask = to.toFinishScoreTask;
    } else if (!from.isRewardGot) {
        // 30 of 40 is a share of 0.75 and becomes 45 of 60; a score beyond the old target is
        // capped at the new one. A task whose reward was taken with a different score keeps the
        // score of the new record.
        const float share = static_cast<float>(from.currentScoreTask) / static_cast<float>(from.toFinishScoreTask);
        to.currentScoreTask = static_cast<int>(engine::Clamp01(share) * static_cast<float>(to.toFinishScoreTask));
    }
}

void CarryLevel(const LevelData& from, LevelData& to) {
    to.isOpen = from.isOpen;
    // The ids point into the pool, so both lists are carried together or not at all: the active
    // ids 1, 4, 6 do not fit a pool of 6.
    if (std::ranges::max(from.playerLevelId) < std::ssize(to.levelTasks)) {
        to.playerLevelId = from.playerLevelId;
        to.changeTaskList = from.changeTaskList;
    }
    CarryEach(from.levelTasks, to.levelTasks, CarryTask);
}

void CarryMap(const MapData& from, MapData& to) {
    to.isOpen = from.isOpen;
    to.isRewardComplate = from.isRewardComplate;
    CarryEach(from.levels, to.levels, CarryLevel);
}

void CompareToOldBase(GlobalGameData& database) {
    if (!database.reference) return Read(database);
    // The old text is read into the reference records, whose targets give the share that CarryTask
    // works with. Without a reference, the text is read straight into the current records.
    Read(*database.reference);
    CarryEach(database.reference->GetMaps(), database.GetMaps(), CarryMap);
}

}  // namespace

bool OlderSave::Exists() {
    return Prefs().HasKey(kProgressKey);
}

bool OlderSave::FollowsRemoteOrder() {
    // LoadData sets this key when it finds no progress text, so an installation that already had
    // one does not get it there.
    return Prefs().HasKey(kFirstStartKey);
}

void OlderSave::LoadData(GlobalGameData& database) {
    if (!Exists()) {
        CheckPreviousSave(database);
        SaveData(database);
        Prefs().SetBool(kFirstStartKey, true);
    } else if (Prefs().HasKey(kVersionKey) && Prefs().GetInt(kVersionKey) >= database.version) {
        Read(database);
    } else {
        CompareToOldBase(database);
        // Stores the current version along with the carried progress, so the next load reads it
        // directly and does not scale the scores again.
        SaveData(database);
    }
}

}  // namespace nebrix
