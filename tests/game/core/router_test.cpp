/*
 * Sends the running game from scene to scene through StartGame and checks which scenes were
 * announced, what became of the time scale and what was stored. The fixture launches the game,
 * collects the announced scene indices and, through Settle, waits until the load screen is gone
 * and takes the list. Matches are steered by preferences, so the map and level are saved before a
 * match is requested. The last test stands apart and needs no running game.
 */
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "game/core/boot/boot_steps.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/game.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/scenes/camera_link.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/game_energy.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/settings/settings_prefs.h"
#include "game/ui/tutorial/tutorial_prefs.h"
#include "platform/desktop/simulation.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Indices = std::vector<int>;

/// A returning player in the start scene, past the tutorial. The consent service never answers, which must not stop
/// any load.
struct Router : testing::Test {
    // The preferences and the consent answer must be in place before Launch starts the game. The
    // final check also takes the start scene's announcement off the list, so a test begins with an
    // empty one.
    void SetUp() override {
        harness::UseFixture("router");
        platform::Prefs().SetBool("MeetAccepted_V2", true);
        SettingsPrefs::SaveIsOrientationDone(true);
        UserStatsPrefs::SaveIsFirstLoad();
        UserStatsPrefs::SetIsFirstGame(false);
        TutorialPrefs::SaveTutorialEnabled(false);
        platform::desktop::SetResponse(platform::desktop::Service::Consent, platform::desktop::Response::Silent);
        Launch();
        StartGame::onSceneLoaded().Connect(&ear, [this](int scene) { announced.push_back(scene); });
        ASSERT_EQ(Settle(), Indices{1});
    }

    /// The scenes that were announced until the screen was uncovered.
    Indices Settle() {
        // Waiting for an announcement as well as for an idle loader and a hidden screen keeps the
        // wait from ending before a scene has arrived.
        EXPECT_TRUE(harness::RunUntil(
            [&] { return !announced.empty() && !StartGame::IsLoading() && !LoadScreenLink::IsVisible(); }));
        // Emptying the list makes the next call wait for a new announcement instead of returning
        // on an old one.
        return std::exchange(announced, {});
    }

    // Stores the choice as the menus' preferences hold it. The last play flag is spent by the
    // match: it reads false once the level has started.
    static void Choose(int map, int level) {
        MapNavigationPrefs::SaveSelectedPlayerMap(map);
        MapNavigationPrefs::SaveSelectedPlayerLevel(level);
        MapNavigationPrefs::SaveIsLastPlay(true);
    }

    // Identifies this fixture as the listener in the connections it makes.
    engine::Object ear;
    // Scene indices in the order of their announcement since the last Settle.
    Indices announced;
};

TEST_F(Router, EveryMenuLoadsWithItsCameraAndWithTimeRunning) {
    const std::pair<void (*)(), BuildScenes> menus[] = {{StartGame::LoadMap, BuildScenes::Map},
                                                        {StartGame::LoadDzenMenu, BuildScenes::Dzen},
                                                        {StartGame::LoadRoulette, BuildScenes::Roulette},
                                                        {StartGame::ReloadStart, BuildScenes::Start}};
    for (const auto& [load, scene] : menus) {
        // Time is stopped before each load. It must still stand after a second of loading and run
        // again once the screen is uncovered, so a menu reached from a paused game is not left
        // frozen.
        engine::Time::SetScale(0);
        load();
        harness::RunSeconds(1);
        EXPECT_EQ(engine::Time::scale(), 0);
        EXPECT_EQ(Settle(), Indices{BuildIndex(scene)});
        EXPECT_EQ(engine::Time::scale(), 1);
        EXPECT_EQ(CameraUtility::TryGetMainCamera()->scene(), scene);
    }
}

// The roulette is requested while the map is still loading and is dropped. The request for the
// third scene comes from the handler that runs when the map has loaded, and that one is honoured,
// which gives map 2 and then scene 3.
TEST_F(Router, ASecondRequestIsDroppedButOneFromTheNewSceneFollows) {
    engine::Scenes::onLoaded().Connect(&ear, [](int scene) {
        if (scene == BuildIndex(BuildScenes::Map)) StartGame::LoadDzenMenu();
    });
    StartGame::LoadMap();
    StartGame::LoadRoulette();
    EXPECT_EQ(Settle(), (Indices{2, 3}));
}

TEST_F(Router, PlaysTheChosenLevelAndThenTheNextInPlace) {
    Choose(0, 2);
    StartGame::PlayMatch();
    EXPECT_EQ(Settle(), Indices{5});
    EXPECT_EQ(App::currentLocation, Locations::Farm);
    EXPECT_EQ(App::sceneIndex, 5);
    EXPECT_EQ(MapNavigationPrefs::LoadLastPlayerLevel(), 2);
    EXPECT_FALSE(MapNavigationPrefs::LoadIsLastPlay());

    // A load would have dropped this listener.
    Messenger::AddListener(GameEvents::ToNextLevelOnCurrentScene, &ear, [] { LoadScreenLink::HideCommand(); });
    // Settle can finish only when the load screen is hidden, and the listener above does that
    // here. Scene 5 is announced again although it was not loaded anew.
    Choose(0, 3);
    StartGame::NextMatch();
    EXPECT_EQ(Settle(), Indices{5});
    EXPECT_EQ(MapsDataBase::currentLevel, 3);

    // Saves the level alone, without the last play flag that Choose would set as well. The match
    // therefore stays on level 3 instead of going to 7.
    MapNavigationPrefs::SaveSelectedPlayerLevel(7);
    StartGame::PlayMatch();
    Settle();
    EXPECT_EQ(MapsDataBase::currentLevel, 3);
    // A multiplayer mode is no story mode and is refused with an exception.
    EXPECT_THROW(App::gameController->ApplyStoryMode(GameModeTypes::MultiplayerPvp), std::invalid_argument);
}

// Both requests must give up before they begin a load or show the screen, so the state is checked
// at once, without running a frame.
TEST_F(Router, WithoutEnergyNothingStarts) {
    GameEnergy::SetEnergy(0);
    StartGame::PlayMatch();
    StartGame::NextMatch();
    EXPECT_FALSE(StartGame::IsLoading());
    EXPECT_FALSE(LoadScreenLink::IsVisible());
}

TEST_F(Router, ChangingTheMapStoresItWithinBounds) {
    MapsDataBase::OpenMap(1);
    StartGame::ChangeActiveMap(1);
    EXPECT_EQ(Settle(), Indices{2});
    EXPECT_EQ(platform::Prefs().GetString("CurrentLocation"), "Town");

    // A negative map reads back as 0 and 4 is kept as it is. The too large 99 reads back as 1, not
    // as the highest map.
    for (const auto& [given, stored] : {std::pair{-3, 0}, {4, 4}, {99, 1}}) {
        MapNavigationPrefs::SaveSelectedPlayerMap(given);
        EXPECT_EQ(MapNavigationPrefs::LoadSelectedPlayerMap(), stored);
    }
}

// The product is rounded down, not to the nearest five: 0.9 of 420 is 378 and gives 375, and half
// of 49 is 24.5 and gives 20.
TEST(Boot, TheGoalOfTheTaskRefreshIsAMultipleOfFive) {
    EXPECT_EQ(boot::GoalResetTasks(0.9f, 420), 375);
    EXPECT_EQ(boot::GoalResetTasks(0.9f, 150), 135);
    EXPECT_EQ(boot::GoalResetTasks(0.85f, 30), 25);
    EXPECT_EQ(boot::GoalResetTasks(0.5f, 49), 20);
}

}  // namespace
}  // namespace nebrix
