/*
 * Checks the widgets around a match: the retry condition, the clock's ticking sound, the
 * scoreboard, the task widget and the offer to continue. Most tests start a match through the
 * harness and reach the widgets through the static fields of LocalInformation, so StartMatch has
 * to come first. Waiting is done in simulated time, and the results are read from labels, node
 * names and active flags.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/game_energy.h"
#include "game/hud/pause/retry_button.h"
#include "game/hud/scores/leaderboard_scores.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/progression/store/progress_extensions.h"
#include "platform/preferences.h"
#include "support/match.h"

namespace nebrix {
namespace {

using Match = LocalInformation;
using harness::Goal;
using harness::RunSeconds;

TEST(RetryButton, NeedsASpareUnitUnlessEnergyIsOff) {
    harness::LoadStory();
    EnergyPrefs::SaveIsEnable(true);
    EnergyPrefs::SaveCount(2);
    // The last unit does not count as spare: 2 allow a restart and 1 does not. With unlimited
    // energy bought, even 0 is enough.
    EXPECT_TRUE(RestartController::IsHaveRestart());
    EnergyPrefs::SaveCount(1);
    EXPECT_FALSE(RestartController::IsHaveRestart());
    GameEnergy::BuyUnlimited();
    EnergyPrefs::SaveCount(0);
    EXPECT_TRUE(RestartController::IsHaveRestart());
}

TEST(MatchClock, ItsTickingEndsWithIt) {
    harness::StartMatch(GameModeTypes::Classic);
    RunSeconds(1);
    const auto loops = [] {
        return std::ranges::count_if(engine::World::FindAll<engine::AudioSource>(), [](const auto* source) {
            return source->IsPlaying() && source->clip() == AudioSystem::action().lessTime.audioClip;
        });
    };
    EXPECT_EQ(loops(), 1);
    // The timer is destroyed in mid-match instead of running out, so the looping sound has to stop
    // because its owner is gone.
    Match::actionTimer->node().Destroy();
    harness::RunFrames(2);
    EXPECT_EQ(loops(), 0);
}

TEST(Scoreboard, APlayerOutsideTheTopFiveGetsTheSixthLine) {
    harness::StartMatch(GameModeTypes::Classic);
    auto& view = Match::scoresParent->Require<LeaderboardScores>();
    // Six entries of the same bot push the player to seventh place. The last line, index 5, then
    // shows the true rank 7 and not its own position.
    LeaderboardScores::Board board(6, {Match::enemies.at(0), 9});
    board.emplace_back(Match::player, 2);
    view.Show(board);
    EXPECT_EQ(view.GetLine(5).number->text(), "7.");
    EXPECT_EQ(view.GetLine(5).score->text(), "2");

    // A shorter board on the same view must also hide the lines that the longer one has filled.
    view.Show({{Match::player, 5}, {Match::enemies.at(0), 3}});
    EXPECT_TRUE(view.GetLine(1).node().IsActive());
    for (int line = 2; line < 6; ++line) EXPECT_FALSE(view.GetLine(line).node().IsActive());
}

TEST(TaskWidget, CyclesThroughUnfinishedTasksAndEndsAsACheckMark) {
    harness::StartMatch(GameModeTypes::Unlimited, Goal::OutOfReach);
    const engine::Node& holder = *Match::activeTaskUI->node().Find("Holder");
    // Waits up to six seconds from wherever the previous wait ended, so consecutive calls check
    // the order in which the tasks appear.
    const auto shows = [&](std::string_view name) {
        return harness::RunUntil([&] { return holder.child(0).name() == name; }, 6);
    };
    EXPECT_TRUE(shows("Task2"));

    // Slots count from 0 and names from 1, so this finishes Task1. It is shown once more as
    // finished and then drops out of the cycle.
    TaskDataExtension::FinishTask(MapsDataBase::GetTask(0));
    EXPECT_TRUE(shows("Task1"));
    EXPECT_TRUE(shows("Task2"));
    EXPECT_TRUE(shows("Task3"));
    EXPECT_FALSE(shows("Task1"));

    for (const int slot : {1, 2}) TaskDataExtension::FinishTask(MapsDataBase::GetTask(slot));
    EXPECT_TRUE(shows("AllDone"));
}

TEST(ContinueOffer, CostsGemsWhenTheRemoteSettingSaysSo) {
    harness::StartMatch(GameModeTypes::Solo, Goal::OutOfReach);
    // Set before the offer appears, since the offer's buttons depend on it.
    platform::Prefs().SetInt("additionalTimePriceType", 2);
    Money::hardMoney().SetAmount(3);
    ASSERT_TRUE(harness::RunUntil([] { return static_cast<bool>(Match::additionalTime); }));
    EXPECT_EQ(engine::Time::scale(), 0);
    EXPECT_FALSE(Match::additionalTime->Find("Advertisement")->IsActive());

    Match::additionalTime->Find("Gems")->Require<engine::Button>().Click();
    // The price takes all 3 gems; in return the clock stands at 30 seconds and the halted time
    // runs again.
    EXPECT_EQ(Money::hardMoney().count(), 0);
    EXPECT_EQ(Match::actionTimer->text(), "0:30");
    EXPECT_EQ(engine::Time::scale(), 1);
}

}  // namespace
}  // namespace nebrix
