/*
 * Checks how progress kept by older saves in the preferences is converted to the current store,
 * and how interrupted conversions and damaged values are handled. The conversion tests pick a
 * fixture, write old preferences, load the story and read the result from the maps database. That
 * order matters, since the conversion runs as part of the load. The remaining tests call the
 * converter directly or change a stored file between two loads.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/core/files/player_data_files.h"
#include "game/progression/store/old_maps_loader.h"
#include "platform/preferences.h"
#include "support/story.h"

namespace nebrix {
namespace {

using platform::Prefs;
using testing::ElementsAre;

/// Every location's open state and count of completed tasks, and each level's open state and active tasks, as
/// the save holds them.
std::vector<int> StoredProgress() {
    // Loading anew makes the values come from the save and not from memory. The flat list lets two
    // saves be compared with one equality.
    harness::LoadStory();
    std::vector<int> progress;
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        refactored::MapData& map = MapsDataBase::GetMap(mapId);
        progress.insert(progress.end(), {map.isOpen.value(), map.completeTasksCount.value()});
        for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
            refactored::LevelData& level = map.GetLevel(levelId);
            progress.push_back(level.isOpen);
            for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
                const refactored::TaskData& task = level.GetActiveTask(slot);
                progress.insert(progress.end(),
                                {level.playerLevelId.value()[slot], task.isCompleted, task.isRewardGot.value()});
            }
        }
    }
    return progress;
}

TEST(OlderSave, IsConvertedAndWhatIsDamagedKeepsItsDesignValue) {
    harness::UseFixture("short_story");
    Prefs().SetInt("TaskDataBaseVersion", 2);
    // In level 0, task 3 is met and its reward taken, task 4 has only its score, and task 5 has no
    // progress. Level 1 names task 99 and a huge change counter, both of them damage.
    Prefs().SetString("DataMaps", R"(<root><map_1 open_map="1">
        <level0 task_id_0="3" task_id_1="4" task_id_2="5" change_counter_="1" change_task_0="3">
            <base_task_3 progress="1" money="1" /><base_task_4 progress="10" /><base_task_5 progress="0" /></level0>
        <level1 task_id_0="99" change_counter_="2000000000" /></map_1></root>)");
    Prefs().SetString("OpenedLevelListXML",
                      R"(<root><map_1><level0 open_map="1" /><level1 open_map="1" /></map_1></root>)");
    harness::LoadStory();
    // The second load starts from what the first one converted, so the checks below also prove
    // that the result was stored.
    harness::LoadStory();

    refactored::MapData& town = MapsDataBase::GetMap(1);
    EXPECT_TRUE(town.isOpen && town.GetLevel(1).isOpen);
    EXPECT_THAT(town.GetLevel(0).playerLevelId.value(), ElementsAre(3, 4, 5));
    EXPECT_THAT(town.GetLevel(0).changeTaskList.value(), ElementsAre(3));
    EXPECT_TRUE(town.GetLevel(0).GetActiveTask(0).isRewardGot);
    // A score that reached its target was a completed task, and its star stays earned.
    EXPECT_TRUE(town.GetLevel(0).GetActiveTask(1).isCompleted);
    EXPECT_FALSE(town.GetLevel(0).GetActiveTask(2).isCompleted);
    EXPECT_EQ(town.completeTasksCount, 2);
    // The damaged level falls back to the design's first three tasks instead of keeping 99.
    EXPECT_THAT(town.GetLevel(1).playerLevelId.value(), ElementsAre(0, 1, 2));
}

/// A kill that stored the count and the first location's files while the conversion was still under way: the next
/// start converts again, to what a whole conversion stores.
void ExpectAConversionCutShortToBeDoneAgain() {
    harness::LoadStory();
    Prefs().Flush();
    const std::vector<int> converted = StoredProgress();
    // The flag together with the missing folder imitates the kill. Flushing and then reloading
    // makes the next load see just what was stored.
    Prefs().SetBool("ConvertingOlderSave", true);
    Prefs().RemoveFolder("UserData/Data/00_1");
    Prefs().Flush();
    Prefs().Reload();
    EXPECT_EQ(StoredProgress(), converted);
    EXPECT_FALSE(OldMapsLoader::WasCutShort());
    EXPECT_TRUE(PlayerDataFiles::HasKey("Data/00_1", "02")) << "every file is written again";
    // There is no flush before this reload, so the conversion must have written its results out
    // itself.
    Prefs().Reload();
    EXPECT_EQ(StoredProgress(), converted) << "and stored";
}

TEST(OlderSave, AConversionCutShortIsDoneAgainAtTheNextStart) {
    harness::UseFixture("short_story");
    constexpr std::string_view kLevel = R"(<level0 task_id_0="3" task_id_1="4" task_id_2="5">
        <base_task_3 progress="1" money="1" /><base_task_4 progress="10" /></level0>)";
    Prefs().SetInt("TaskDataBaseVersion", 2);
    // The placeholder {0} is used twice, which gives both locations the same old level.
    Prefs().SetString(
        "DataMaps",
        fmt::format(R"(<root><map_0 open_map="1">{0}</map_0><map_1 open_map="1">{0}</map_1></root>)", kLevel));
    ExpectAConversionCutShortToBeDoneAgain();
}

TEST(OlderSave, ANewPlayersConversionCutShortIsDoneAgainAtTheNextStart) {
    harness::UseFixture("short_story");
    // No old preferences are written here, so the repeat has to work for a player without any
    // earlier progress.
    ExpectAConversionCutShortToBeDoneAgain();
}

TEST(OlderSave, TheRemoteOrderIsRepaired) {
    // The size of the expected order is the number of locations. A repeated, too large, unreadable
    // or empty entry gives the plain order, while "1_0_2_9" for three locations keeps its first
    // three and drops the rest.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"2_0_1", {2, 0, 1}}, {"0_1_1", {0, 1, 2}},   {"5_0_1", {0, 1, 2}},         {"x_1_2", {0, 1, 2}},
        {"", {0, 1, 2}},      {"1_0_2_9", {1, 0, 2}}, {"0_1_2", {0, 1, 2, 3, 4, 5}}};
    for (const auto& [text, order] : cases) {
        EXPECT_EQ(MapsDataConverter::GetRemoteOrder(text, static_cast<int>(order.size())), order) << text;
    }
}

TEST(OlderSave, ALocationThatMovedPaysWhatItsSlotWasDesignedTo) {
    harness::UseFixture("short_story");
    const std::span<MapData> maps = MapsDataBase::data().GetMaps();
    maps[0].mapReward = 1000;
    maps[1].mapReward = 2250;
    // The order swaps the first two locations. The second one's 2250 has to become 1125, while the
    // third keeps its place.
    MapsDataConverter::SwapRewardData(maps, {1, 0, 2, 3});

    EXPECT_EQ(maps[1].mapReward, 1125);
    EXPECT_EQ(maps[1].levels[0].levelTasks[2].moneyReward, 25);
    EXPECT_EQ(maps[0].levels[0].levelTasks[0].moneyReward, 200);
    EXPECT_EQ(maps[2].levels[0].levelTasks[0].moneyReward, 100);
}

TEST(OlderSave, ASlotKeepsTheLocationThatItWasMadeFrom) {
    harness::UseFixture("short_story");
    harness::LoadStory();
    // The first load creates the files, so the stored location can be overwritten only after it.
    // The next load has to follow the file, not the design's order.
    PlayerDataFiles::SetKey("Data/00_1", "06", uint8_t{3});
    harness::LoadStory();
    EXPECT_EQ(MapsDataBase::GetMap(1).locationType, Locations::Park);
}

}  // namespace
}  // namespace nebrix
