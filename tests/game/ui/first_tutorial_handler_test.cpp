/*
 * Exercises the first tutorial's level track through its static calls, with no handler object to
 * build. Task states and the completion flag outlive each call, so a test writes a state, makes
 * one move and reads back what was kept. Remote values must be published and fetched before the
 * defaults are set up from them.
 */
#include "game/ui/tutorial/first_tutorial_handler.h"

#include "game/core/remote/rs_controller.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "platform/desktop/simulation.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using Track = FirstTutorialHandler;
using enum TaskUIStates;
using platform::Prefs;

// The fetch picks up what was published just before it, and the frames let its result arrive
// before the caller reads anything.
void Publish(const char* key, const std::string& value) {
    RSController::RSRemoteDoInit();
    platform::desktop::PublishRemoteValue(key, value);
    RSController::RemoteFetchDataProcess();
    harness::RunFrames(3);
}

TEST(FirstTutorialHandler, TheDefaultsFollowTheRemoteOrderOnceAndOpenTheFirstLevel) {
    TutorialOrder order = TutorialModesContainer::LoadFromResources().GetDefaultModeParameters();
    // The altered time shows that the level took its mode from the published order.
    order.at(0).time = 90;
    Publish("tutorialModesOrderAndTime", GameModeExtension::ConvertTutorialOrderToString(order));
    Publish("tutorialIsEnabledState", "true");

    Track::InitializeDefaults();
    EXPECT_TRUE(Track::IsOnTrack());
    EXPECT_EQ(Track::GetLevelMode(0).time, 90);
    EXPECT_EQ(Track::GetLevelMode(1).mode, order.at(1).mode);
    EXPECT_EQ(Track::GetTaskState(0), Simple);
    EXPECT_EQ(Track::GetTaskState(1), Closed);

    // Setting up the defaults again must not put a claimed level back to Simple.
    Track::SetTaskState(0, Claimed);
    Track::InitializeDefaults();
    EXPECT_EQ(Track::GetTaskState(0), Claimed);
}

TEST(FirstTutorialHandler, OnlyAClosedNextLevelOpensAndTheDoneOnesAreCounted) {
    // Claimed and Claim both count as done, which makes two here.
    const TaskUIStates states[] = {Claimed, Claim, Simple, Closed, Closed};
    for (int level = 0; level < Track::LEVELS_COUNT; ++level) Track::SetTaskState(level, states[level]);
    EXPECT_EQ(Track::CompletedTasksCount(), 2);

    // Level 1 is at Claim, not Closed, so it must keep its state.
    Track::OpenNextTutorialLevel(0);
    EXPECT_EQ(Track::GetTaskState(1), Claim);
    Track::OpenNextTutorialLevel(2);
    EXPECT_EQ(Track::GetTaskState(3), Simple);
    // Level 4 is the last in the table, so opening its successor changes nothing: levels 0, 1 and
    // 4 are done.
    Track::SetTaskState(4, Claimed);
    Track::OpenNextTutorialLevel(4);
    EXPECT_EQ(Track::CompletedTasksCount(), 3);
}

TEST(FirstTutorialHandler, CompletingTheTrackCompletesTheTutorialAndWarnsOfTheFirstLocationOnce) {
    Track::Complete();
    EXPECT_TRUE(Prefs().GetBool("tutorialCompletedState"));
    EXPECT_TRUE(LocationsWarningsPrefs::LoadNewLocationWarning(0));

    // Clearing the warning by hand shows whether a second completion would raise it again.
    LocationsWarningsPrefs::SaveNewLocationWarning(0, false);
    Track::Complete();
    EXPECT_FALSE(LocationsWarningsPrefs::LoadNewLocationWarning(0));
}

TEST(FirstTutorialHandler, SecondsReadAsMinutes) {
    // Minutes are unpadded and seconds take two digits: 65 is 1 * 60 + 5, hence "1:05".
    for (const auto& [seconds, text] : {std::pair{65, "1:05"}, {600, "10:00"}, {59, "0:59"}, {0, "0:00"}})
        EXPECT_EQ(Track::ConvertSecondsToMinutes(seconds), text);
}

}  // namespace
}  // namespace nebrix
