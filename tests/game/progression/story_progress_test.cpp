/*
 * Checks the story's progress: how it is loaded, earned, recounted, repaired and upgraded, and how
 * remote prices override the design's. Progress lives in small files below one folder, with some
 * counts in the preferences, and the maps database holds the loaded state in static form. A test
 * changes that state through play helpers, or changes the files and preferences directly, then
 * calls LoadStory to act as a restart and compares. Tests on the short fixture select it before
 * the first load.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "game/core/events/messenger.h"
#include "game/core/files/player_data_files.h"
#include "game/core/prefs/extentions.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/progression/design/maps_rewards_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"
#include "support/files.h"
#include "support/story.h"

namespace nebrix {
namespace {

namespace fs = std::filesystem;
using harness::EarnStars;
using harness::LoadStory;
using platform::Prefs;
using testing::ElementsAre;
using Files = PlayerDataFiles;
using Maps = MapsDataBase;

// Paths below this folder match the keys given to PlayerDataFiles: "Data/00_3" there is "00_3"
// here.
fs::path Root() {
    return engine::Folders::saves() / "UserData" / "Data";
}

/// One entry for each value that play can change.
std::vector<int> Progress() {
    std::vector<int> values;
    for (int mapId = 0; mapId < Maps::mapsCount(); ++mapId) {
        refactored::MapData& map = Maps::GetMap(mapId);
        values.insert(values.end(), {map.isOpen.value(), map.completeTasksCount, map.isRewardsCollected[0]});
        for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
            refactored::LevelData& level = map.GetLevel(levelId);
            values.insert(values.end(), {level.isOpen.value(), level.playerLevelId.value()[0]});
            for (int id = 0; id < level.tasksCount(); ++id) values.push_back(level.GetTask(id).isCompleted);
        }
    }
    return values;
}

TEST(LoadedData, LoadsAtMostOnceAndNotAfterAWrite) {
    int loads = 0;
    const std::function<int()> load = [&] { return ++loads; };
    refactored::LoadedData read(load), written(load);
    // Moved before its first read, so the loader has to travel along with the holder.
    const refactored::LoadedData moved = std::move(read);
    written.SetValue(7);

    // One load gives 1 + 1 = 2; loading on both reads would give 1 + 2 = 3. The written holder
    // does not run its loader at all, which leaves the count at 1.
    EXPECT_EQ(moved.value() + moved.value(), 2);
    EXPECT_EQ(written.value(), 7);
    EXPECT_EQ(loads, 1);
}

TEST(LoadedData, TheFirstWriteToALazyObservedValueIsSilent) {
    refactored::ObservedLoadedData<int> lazy(std::function([] { return 1; })), ready(1);
    std::vector<int> heard;
    for (auto* holder : {&lazy, &ready}) {
        holder->onChange.ConnectForever([&](int value) { heard.push_back(value); });
        // Writes back the value just read. The lazy holder stays silent on this first write, while
        // the ready one reports 1 although nothing changed, hence 2 and then 1, 2.
        holder->SetValue(holder->value());
        holder->SetValue(2);
    }
    EXPECT_THAT(heard, ElementsAre(2, 1, 2));
}

TEST(Story, AHalfWrittenFirstSaveIsNotTakenForAnOldPlayers) {
    const engine::RoutineHandle load = engine::Runner::Start(Maps::LoadDataAsync());
    // The check sits inside the condition, so it is repeated while the load is in progress and not
    // just at its end.
    EXPECT_TRUE(harness::RunUntil([&] {
        EXPECT_FALSE(Maps::IsUpgradeApp());
        return !load.IsRunning();
    }));
}

TEST(Story, AFirstStartOpensOnlyTheFirstLevelOfTheFirstLocation) {
    EXPECT_FALSE(Maps::IsUpgradeApp());
    // The second pass reads the save that the first one wrote and must find the same state.
    for (int start = 0; start < 2; ++start) {
        LoadStory();
        ASSERT_EQ(Maps::mapsCount(), 25);
        for (int mapId = 0; mapId < Maps::mapsCount(); ++mapId) {
            refactored::MapData& map = Maps::GetMap(mapId);
            EXPECT_EQ(map.isOpen.value(), mapId == 0);
            ASSERT_EQ(map.levelsCount(), 15);
            for (int id = 0; id < 15; ++id) EXPECT_EQ(map.GetLevel(id).isOpen.value(), mapId == 0 && id == 0);
            EXPECT_NE(map.gameController(), nullptr);
            EXPECT_TRUE(Maps::GetMapResetBonus(mapId));
        }
        EXPECT_FALSE(Maps::IsUpgradeApp());
    }
    EXPECT_EQ(Maps::GetMapIndex(Locations::Town), 1);
    // The location after 16 is 18, so 17 is passed over.
    EXPECT_EQ(Maps::TryGetNextMapId(16), 18);
}

TEST(Story, TasksAreReadFromTheirNotation) {
    const auto read = [](const char* text) { return engine::LoadValue<TaskData>(engine::DataNode::Parse(text, "t")); };
    // The notation gives the type, the amount, optional words and settings, and then the reward
    // after the ">".
    const TaskData task = read("AbsorbObjects 12 red Freeze skin=3 bot=4 > 150 coins");
    EXPECT_EQ(task.taskType, TaskType::AbsorbObjects);
    EXPECT_EQ(task.typeObject, ObjectType{.baseColor = ObjectColor::red});
    EXPECT_EQ(task.unavailableBooster, BoosterType::Freeze);
    EXPECT_THAT((std::array{task.toFinishScoreTask, task.skinDataId, task.enemyNameIndex, task.moneyReward}),
                ElementsAre(12, 3, 4, 150));

    // In turn: no reward, an unknown type, an amount of 0, an amount one above the largest 16-bit
    // value, an unknown object, and a reward without its currency.
    for (const char* bad : {"FirstPlace", "Win > 1 gems", "CollectPoints 0 > 1 gems", "CollectPoints 65536 > 1 gems",
                            "AbsorbObjects 3 unicorns > 1 gems", "FirstPlace > 5"}) {
        EXPECT_THROW(read(bad), engine::DataError) << bad;
    }
}

struct ShortStory : testing::Test {
    void SetUp() override {
        harness::UseFixture("short_story");
        LoadStory();
    }
};

TEST_F(ShortStory, StarsAreBookedOnceAndSurviveARestart) {
    EarnStars(0, 1, 2);
    // Earning the same two stars again must add nothing, so the four counters below stay at 2 and
    // do not reach 4.
    EarnStars(0, 1, 2);
    EXPECT_TRUE(Maps::GetMap(0).isLastLevelCompleted());

    LoadStory();
    EXPECT_EQ(LevelDataExtension::StarsCount(Maps::GetCurrentLevel()), 2);
    EXPECT_EQ(Maps::GetTask(0).currentScoreTask, 30);
    EXPECT_TRUE(LevelDataExtension::AlarmReward(Maps::GetCurrentLevel()));
    EXPECT_THAT((std::array{Stars::global().count(), Stars::location().GetCount(0), Maps::GetCompleteTaskCount(),
                            Extentions::TotalCompletedTasksCount()}),
                testing::Each(2));
}

/// The location's count and stars, the global stars and the count of all tasks met.
std::array<int, 4> Counts() {
    return {Maps::GetMap(0).completeTasksCount, Stars::location().GetCount(0), Stars::global().count(),
            Extentions::TotalCompletedTasksCount()};
}

/// As a save written apart left them.
void StoreCounts(int count) {
    // Leaves the task files alone, so the counts and the tasks disagree until the next load and
    // recount.
    for (const char* key : {"Map_0_CompleteTasks", "Stars", "TotalTasksCount"}) Prefs().SetInt(key, count);
    Stars::location().SetAmount(0, count);
}

void TakeReward(int levelId, int slot) {
    refactored::LevelData& level = Maps::GetMap(0).GetLevel(levelId);
    level.GetActiveTask(slot).isRewardGot.SetValue(true);
    // The task is saved under its id, which is looked up from the slot. Only the taken mark is
    // set; the task itself is not marked as met.
    MapsDataLoader::SaveChangedTask(0, levelId, level.playerLevelId.value()[slot]);
}

TEST_F(ShortStory, StarsBeyondTheTasksMetPayForTheNextOnesMetThere) {
    EarnStars(0, 0, 1);
    // One task is met but three stars are stored. The recount corrects the location's count to 1
    // and lets the player keep the surplus of two stars.
    StoreCounts(3);
    LoadStory();
    Maps::RecountCompletedTasks();
    EXPECT_THAT(Counts(), ElementsAre(1, 3, 3, 3));

    // The two tasks met now use up that surplus, so the stars stay at 3. The next task, on the
    // other level, is the first to add a star again.
    EarnStars(0, 0, 3);
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 3, 3));
    EarnStars(0, 1, 1);
    EXPECT_THAT(Counts(), ElementsAre(4, 4, 4, 4));
}

TEST_F(ShortStory, TasksMetBeyondTheCountsArePaidOnceWithTheRewardsTheirFilesHoldAsTaken) {
    EarnStars(0, 0, 2);
    TakeReward(0, 0);
    TakeReward(0, 1);
    // Its file of the task met was lost, but not that of the reward taken.
    TakeReward(0, 2);
    StoreCounts(1);
    LoadStory();
    Maps::RecountCompletedTasks();
    EXPECT_TRUE(Maps::GetMap(0).GetLevel(0).GetActiveTask(2).isCompleted);
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 3, 3));
    // Two of the three tasks lie beyond the stored count of 1, and the rewards now due are
    // recorded as unclaimed.
    EXPECT_EQ(Prefs().GetString("UnclaimedPackPiecesAsShown"), "50 coins;2 Speed");

    // A second start and recount must find nothing left to pay: the counts and the list of rewards
    // stay the same.
    LoadStory();
    Maps::RecountCompletedTasks();
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 3, 3));
    EXPECT_EQ(Prefs().GetString("UnclaimedPackPiecesAsShown"), "50 coins;2 Speed");
}

TEST_F(ShortStory, OnlyTheLastTaskCompletesALocation) {
    EarnStars(1, 0, 3);
    // This makes five of the location's six tasks, one short of completing it.
    EarnStars(1, 1, 2);
    EXPECT_EQ(RateUsController::rateUsScore(), 0);
    EarnStars(1, 1, 3);
    EXPECT_EQ(RateUsController::rateUsScore(), 1);
    EXPECT_TRUE(Prefs().GetBool("IsShowLocationWarningIco1"));
    EXPECT_FALSE(MapDataExtension::TryGetLastUncompletedLevel(Maps::GetMap(1)).found);
}

TEST_F(ShortStory, FinishingALocationPutsItsSkinOnSale) {
    SkinsDataBase& skins = SkinsDataBase::LoadFromResources();
    const int skinId = skins.GetSkinInLocation(1);
    ASSERT_NE(skinId, SkinsDataBase::kNoSkin);
    const BaseSkin& skin = skins.data.at(skinId);
    // A second skin of the same location waits for a later finish.
    BaseSkin& second = skins.data.at(skins.GetSkinInLocation(2));
    // Puts the second skin into the same location, behind the first.
    second.openLocationOrderId = 1;
    Maps::OpenMap(1);

    EarnStars(1, 0, 3);
    EXPECT_EQ(skin.skinType, SkinType::Stars);
    // The fourth star, the first on the last level, is what puts the skin on sale; the location
    // need not have all its stars for that.
    EarnStars(1, 1, 1);
    EXPECT_EQ(skin.skinType, SkinType::Buy);
    EXPECT_TRUE(SkinsHintsPrefs::LoadCardHintActive(skinId) && SkinsHintsPrefs::LoadNewSkinActive());
    EXPECT_TRUE(OpenedContentStack::unlocks().skins.empty());
    // A further star on the finished location must not release the second skin too.
    EarnStars(1, 1, 2);
    EXPECT_EQ(second.skinType, SkinType::Stars);
}

TEST_F(ShortStory, StarsOpenCommonLocationsAndTheBadgeIsRaisedOnce) {
    int announcements = 0;
    const engine::Object listener;
    Messenger::AddListener(GameEvents::OnNewLocationOpen, &listener, [&] { ++announcements; });

    // Two stars are not enough to open location 1; the third is.
    EarnStars(0, 0, 2);
    Maps::CheckStarsForNextMaps();
    EXPECT_EQ(Maps::TryGetNextLockedCommonMapID(), 1);
    EarnStars(0, 0, 3);
    Maps::CheckStarsForNextMaps();
    EXPECT_THAT(OpenedContentStack::unlocks().locations, ElementsAre(1));

    LoadStory();
    EXPECT_TRUE(Maps::GetMap(1).GetLevel(0).isOpen);
    // Closing the location lets the next check open it again, which accounts for the second
    // announcement. Location 2 stays shut even with 1000 more stars.
    Maps::CloseLocation(1);
    Stars::global().Add(1000);
    Maps::CheckStarsForNextMaps();
    EXPECT_FALSE(Maps::GetMap(2).isOpen);
    EXPECT_EQ(announcements, 2);
}

TEST_F(ShortStory, NewTasksCycleThroughTheLaterBlocksUntilTheChangesRunOut) {
    refactored::LevelData& level = Maps::GetMap(0).GetLevel(0);
    // Returns the ids of the level's tasks after one change.
    const auto next = [&] {
        MapDataExtension::SetNewTasks(Maps::GetMap(0), 0);
        return level.playerLevelId.value();
    };
    EXPECT_THAT(next(), ElementsAre(3, 4, 5));
    EXPECT_THAT(next(), ElementsAre(6, 7, 8));
    // With the changes used up, the tasks stay as they are. Clearing the list of changes starts
    // the cycle again at 3, 4, 5, not at the opening block 0, 1, 2.
    EXPECT_THAT(next(), ElementsAre(6, 7, 8));
    level.changeTaskList.SetValue({});
    EXPECT_THAT(next(), ElementsAre(3, 4, 5));
}

TEST_F(ShortStory, DrawnRewardsAreReplayedAtTheNextStart) {
    refactored::MapData& map = Maps::GetMap(0);
    // The number of indexes sets how many rewards are drawn.
    map.rewardsIndexes.resize(2);
    const auto drawn = MapsRewardsBase::LoadFromResources().GetRewardData(map.locationType, map.rewardsIndexes).value();
    map.SetLevelRewards(drawn);
    MapDataExtension::OnRewardCollected(map, 1);

    LoadStory();
    // If both rewards were equal, the next line could not tell a replayed draw from one with its
    // places mixed up.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_EQ(Maps::GetMap(0).levelsRewardData[1].levelReward, drawn[1]);
    EXPECT_THAT(Maps::GetMap(0).isRewardsCollected, ElementsAre(false, true));
}

TEST_F(ShortStory, AnyOneBadFileCostsAtMostItsOwnValue) {
    EarnStars(0, 0, 3);
    Maps::CheckStarsForNextMaps();
    EarnStars(1, 0, 1);
    MapDataExtension::OnRewardCollected(Maps::GetMap(0), 0);
    const std::vector<int> whole = Progress();

    // The files are listed before any is damaged, because the loads below may write files while
    // the loop runs.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        if (entry.is_regular_file()) files.insert(entry);
    }
    for (const fs::path& file : files) {
        const std::string bytes = harness::ReadFile(file);
        const std::string key = file.filename();
        // Values under these keys have no second source, so damage may cost one of them. Damage to
        // any other file has to cost nothing.
        const bool isOnlyCopy = key == "26" || key.starts_with("28");
        for (const std::string& bad : {std::string(), bytes.substr(0, bytes.size() / 2), "x" + bytes}) {
            // An empty text stands for a missing file. A one-byte file cut in half is empty too
            // and is removed the same way.
            bad.empty() ? void(fs::remove(file)) : harness::WriteFile(file, bad);
            LoadStory();
            const std::vector<int> left = Progress();
            // Stops here if the sizes differ, since the loop below indexes both lists by the same
            // position.
            ASSERT_EQ(left.size(), whole.size()) << file;
            int lost = 0;
            for (size_t i = 0; i < left.size(); ++i) lost += left[i] != whole[i];
            EXPECT_LE(lost, isOnlyCopy ? 1 : 0) << file;
        }
        // Puts the original bytes back, so that the next file is tested with just its own damage.
        harness::WriteFile(file, bytes);
    }
}

TEST_F(ShortStory, AnUpgradeTurnsOldScoresIntoFlagsAndKeepsTheRest) {
    EarnStars(0, 1, 1);
    // Takes two tasks back to the old form, a score without a flag. The score of 10 reaches its
    // target and becomes a completed task, the score of 9 does not.
    for (const auto& [task, score] : {std::pair{"Data/00_0/01_0/02_1", 10}, {"Data/00_0/01_0/02_4", 9}}) {
        Files::DeleteKey(task, "26");
        Files::SetKey(task, "21", static_cast<uint16_t>(score));
    }
    // The folder of a whole level is missing too, and the upgrade has to write it again from the
    // design.
    fs::remove_all(Root() / "00_1" / "01_1");
    MapsDataLoader::SaveCurrentVersion(1);
    ASSERT_TRUE(Maps::IsUpgradeApp());

    LoadStory();
    EXPECT_TRUE(Maps::GetMap(0).GetLevel(0).GetTask(1).isCompleted);
    EXPECT_FALSE(Maps::GetMap(0).GetLevel(0).GetTask(4).isCompleted);
    EXPECT_TRUE(Maps::GetMap(0).isLastLevelCompleted());
    EXPECT_EQ(Files::GetUshort("Data/00_1/01_1/02_0", "22"), 30);
    EXPECT_FALSE(Maps::IsUpgradeApp());
}

TEST_F(ShortStory, ASaveWithFewerOrMoreSlotsIsBroughtToTheDesign) {
    EarnStars(1, 0, 2);
    const std::vector<int> whole = Progress();
    // The folder of the last location is removed, so the load has to create its files again as
    // well as correct the number of slots.
    fs::remove_all(Root() / "00_3");
    // The design has 4 slots; 3 is one too few and 9 is five too many. Both must end at 4 with the
    // progress unchanged.
    for (const uint8_t stored : {3, 9}) {
        Files::SetKey("Data", "00", stored);
        Files::SetKey("Data/00_0", "07", 5);
        LoadStory();
        EXPECT_EQ(Progress(), whole);
        EXPECT_EQ(Files::GetByte("Data", "00"), 4);
        EXPECT_TRUE(Files::HasKey("Data/00_3/01_1/02_5", "26"));
        EXPECT_FALSE(Files::HasKey("Data/00_0", "07"));
    }
}

TEST_F(ShortStory, StoredRemotePricesOverrideTheDesignsWhileOffline) {
    // Read before the prices are stored, to show that a location they do not list keeps its own
    // price.
    const int town = Maps::GetMapUnlockHardCost(1);
    // No restart follows: the stored prices apply from the next query on.
    Files::SetKey("Data", "29", R"(<Prices><Park price="7" /></Prices>)");
    EXPECT_EQ(Maps::GetMapUnlockHardCost(3), 7);
    EXPECT_EQ(Maps::GetMapUnlockHardCost(1), town);
    EXPECT_EQ(Maps::GetMapUnlockHardCost(2), 9999);
}

TEST_F(ShortStory, FetchedPricesApplyAndAreStored) {
    const std::string prices = "<Prices><Park price='7' /></Prices>";
    harness::WriteFile(engine::Folders::settings() / "remote-config.yaml", "unlockLocationPrice: " + prices);
    // Initialising and fetching are separate steps, and each gets a second of simulated time to
    // finish before the next one.
    RSController::RSRemoteDoInit();
    harness::RunSeconds(1);
    RSController::RemoteFetchDataProcess();
    harness::RunSeconds(1);

    EXPECT_EQ(Maps::GetMapUnlockHardCost(3), 7);
    // The text is stored just as it was fetched, down to its single quotes.
    EXPECT_EQ(Files::GetString("Data", "29"), prices);
}

TEST_F(ShortStory, OneBadRemotePriceRejectsThemAllAndIsNamed) {
    std::string logged;
    const int hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view message) { logged = message; });
    // Park's price is valid by itself, but the unknown location beside it makes the whole set
    // void.
    Files::SetKey("Data", "29", R"(<Prices><Park price="7" /><Moon price="1" /></Prices>)");
    EXPECT_NE(Maps::GetMapUnlockHardCost(3), 7);
    // The hook writes to a local string through a reference, so it has to be removed before the
    // test returns.
    engine::Log::RemoveHook(hook);
    EXPECT_THAT(logged, testing::HasSubstr("of 'unlockLocationPrice' names no location 'Moon'; the game keeps the "
                                           "catalogue's prices"));
}

TEST_F(ShortStory, ANegativeRemotePriceRejectsThemAllAndIsNamed) {
    std::string logged;
    const int hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view message) { logged = message; });
    const int town = Maps::GetMapUnlockHardCost(1);
    // As with an unknown location, one price outside 0 to 999999 also discards the valid one for
    // Park, and both locations keep the catalogue's prices.
    Files::SetKey("Data", "29", R"(<Prices><Park price="7" /><Town price="-150" /></Prices>)");
    EXPECT_NE(Maps::GetMapUnlockHardCost(3), 7);
    EXPECT_EQ(Maps::GetMapUnlockHardCost(1), town);
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(logged,
              "The remote value -150 of 'unlockLocationPrice' (Town) is outside 0 to 999999; the game keeps "
              "the catalogue's prices");
}

}  // namespace
}  // namespace nebrix
