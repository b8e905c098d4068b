/*
 * Covers what the tutorial stores and how its controller uses it: loading a checkpoint, obeying
 * the remote switch, announcing finished levels and clearing overlay objects. Most tests save
 * state first and then call the controller, as Start reads the checkpoint and the completion flag.
 * Stored preferences are read directly where the exact key or text matters.
 */
#include "game/ui/tutorial/tutorial_controller.h"

#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/ui/tutorial/tutorial_prefs.h"
#include "platform/desktop/simulation.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using platform::Prefs;

// Two hints, one popup and no warnings give the saved text both a count of 2 and a count of 0,
// which the damage table below looks for.
TutorialData Checkpoint() {
    TutorialData data{.currentLevelId = 1, .lastStage = 4};
    data.hintObject.Add(TutorialObject::PregameAchievements);
    data.hintObject.Add(TutorialObject::MainMenuPlay);
    data.popups.Add(TutorialObject::RateUS);
    return data;
}

void SwitchRemotely(const char* enabled) {
    RSController::RSRemoteDoInit();
    platform::desktop::PublishRemoteValue("tutorialIsEnabledState", enabled);
    RSController::RemoteFetchDataProcess();
    harness::RunFrames(3);
}

TEST(TutorialPrefs, ACheckpointLoadsWholeOrNotAtAll) {
    TutorialPrefs::SaveData(Checkpoint());
    EXPECT_EQ(TutorialPrefs::TryLoadTutorialData(), Checkpoint());

    const std::string sound = Prefs().GetString("TutorialDataPrefs");
    // Each pair spoils one thing: a value out of range, a count that doesn't fit its entries, an
    // entry that isn't a number, a renamed section or a missing end tag.
    const std::pair<std::string, std::string> damages[] = {
        {R"(LastStageId="4")", R"(LastStageId="-1")"},
        {R"(CurrentLevelId="1")", R"(CurrentLevelId="2")"},
        {R"(CurrentLevelId="1")", R"(CurrentLevelId="-1")"},
        {R"(ObjectsTypeCount="2")", R"(ObjectsTypeCount="2000000000")"},
        {R"(ObjectsTypeCount="0")", R"(ObjectsTypeCount="-1")"},
        {R"(TutorialObjectType_0="42")", R"(TutorialObjectType_0="x")"},
        {"<TutorialWarnings", "<Other"},
        {"</TutorialDataRoot>", ""},
    };
    for (const auto& [good, bad] : damages) {
        // Every round damages a fresh copy of the good text. A pattern that is not found makes
        // replace throw, so a changed format can't pass unnoticed.
        Prefs().SetString("TutorialDataPrefs", std::string(sound).replace(sound.find(good), good.size(), bad));
        EXPECT_EQ(TutorialPrefs::TryLoadTutorialData(), std::nullopt) << bad;
    }
}

TEST(TutorialController, TheRemoteSwitchCountsOnlyAtTheFirstStartAndCompletionDropsTheCheckpoint) {
    TutorialController tutorial;
    TutorialPrefs::SaveData(Checkpoint());
    SwitchRemotely("true");
    tutorial.Start();
    // The switch was on at the first start, so turning it off later must neither stop the tutorial
    // nor lose its checkpoint.
    SwitchRemotely("false");
    tutorial.Start();
    EXPECT_TRUE(tutorial.IsActiveAndEnabled());
    EXPECT_EQ(tutorial.data().lastStage, Checkpoint().lastStage);
    EXPECT_EQ(tutorial.data().popups, Checkpoint().popups);

    Prefs().SetBool("tutorialCompletedState", true);
    tutorial.Start();
    // Completion leaves the remote decision standing and is a separate condition for being
    // enabled.
    EXPECT_TRUE(tutorial.isTutorialActive());
    EXPECT_FALSE(tutorial.IsActiveAndEnabled());
    EXPECT_EQ(tutorial.data(), TutorialData());
}

TEST(TutorialController, ALevelIsAnnouncedByItsFirstTaskBeforeThatIsStored) {
    TutorialController tutorial;
    int announced = 0;
    tutorial.onLevelCompleted.Connect(&tutorial, [&](int level) {
        ++announced;
        // Listeners rely on this order: during the signal the level must still read as not
        // completed.
        EXPECT_FALSE(tutorial.IsLevelCompleted(level));
    });
    // Task 2 is stored but unlocks nothing; task 0 is what completes level 0 and opens level 1.
    tutorial.SaveCompleteTask(0, 2);
    EXPECT_EQ(tutorial.GetLastUnlockedLevel(), 0);
    tutorial.SaveCompleteTask(0, 0);
    EXPECT_EQ(tutorial.GetLastUnlockedLevel(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Prefs().GetBool("TutorialTaskIsComplete_0_2"));
}

TEST(TutorialController, RemovingATemplateDestroysOnlyItsNewestObject) {
    harness::AddDataFile("templates/hint", "name: Hint");
    const engine::Template<> hint("hint");
    engine::Node& overlay = harness::Spawn("name: Overlay");
    ApplicationController::overlayCanvas = overlay;

    TutorialController tutorial;
    tutorial.ShowObjectOnOverlay(hint);
    // The first object is held by reference, to tell which of the two is left.
    const engine::Ref<engine::Node> older = overlay.child(0);
    tutorial.ShowObjectOnOverlay(hint);
    tutorial.RemoveObjectFromOverlay(hint);
    // A second removal finds nothing to take and must not fall back on the older object.
    tutorial.RemoveObjectFromOverlay(hint);
    harness::RunFrames();
    EXPECT_TRUE(older);
    EXPECT_EQ(overlay.childCount(), 1);
}

}  // namespace
}  // namespace nebrix
