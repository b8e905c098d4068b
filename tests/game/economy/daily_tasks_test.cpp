/*
 * Plays through days of daily tasks with a small catalogue whose draw is known in advance. Signals
 * from the roulette and the match move the tasks on, and calling Initialize again stands for a
 * restart that has to find the stored state. Moving the clock by a day and asking for new tasks
 * ends the day, which is when finished and failed tasks are settled.
 */
#include "game/economy/daily_tasks/daily_tasks.h"

#include "engine/base/time.h"
#include "game/economy/daily_tasks/daily_task.h"
#include "game/economy/daily_tasks/daily_tasks_prefs.h"
#include "game/economy/roulette/roulette_menu.h"
#include "game/match/flow/game_manager.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using platform::Prefs;

class DailyTasksTest : public testing::Test {
protected:
    /// Only the spins and the levels can be drawn: one skin is owned, and the kills lose to the spins.
    DailyTasksTest() {
        // The catalogue has to be added before Initialize draws from it. All variants share the
        // target of 2, and with a count of two tasks the set is the spins and the levels.
        harness::AddDataFile("catalogues/DailyTasks/DailyTasksBase", R"(
type: DailyTasksBase
tasksCount: 2
bonusesForCompletingAllTasks: [1 gems]
tasksContainers:
  - {kind: SpinRouletteCountDailyTask, excludedTasks: [KillCountDailyTask], variants: [&two {target: 2, term: DailyTasks/Spins, bonus: 5 coins}]}
  - {kind: KillCountDailyTask, excludedTasks: [SpinRouletteCountDailyTask], variants: [*two]}
  - {kind: PlayWithSkinDailyTask, variants: [*two]}
  - {kind: CompleteLevelsCountDailyTask, variants: [*two]}
)");
        DailyTasks::Initialize();
    }

    // Returns -1 for a kind that was not drawn, so that a missing task cannot be mistaken for one
    // without progress.
    static int ProgressOf(DailyTaskKind kind) {
        const DailyTaskSet& tasks = DailyTasks::dailyTasks();
        const auto task = std::ranges::find(tasks, kind, &DailyTask::kind);
        return task == tasks.end() ? -1 : (*task)->currentProgress();
    }

    // Setting the clock draws nothing by itself; the new set has to be asked for.
    static void NextDay() {
        engine::Clock::Set(engine::Clock::Now() + engine::TimeSpan::FromDays(1));
        DailyTasks::TryGenerateNewTasks();
    }
};

TEST_F(DailyTasksTest, CountUpToTheirTargetsAcrossARestartAndStartAfreshTheNextDay) {
    // One spin before the restart and three after it make four, but the progress stops at the
    // target of 2.
    RouletteMenu::rouletteSpun().Emit();
    DailyTasks::Initialize();
    for (int i = 0; i < 3; ++i) RouletteMenu::rouletteSpun().Emit();
    EXPECT_EQ(ProgressOf(DailyTaskKind::SpinRouletteCountDailyTask), 2);
    EXPECT_TRUE(DailyTasks::HasAvailableRewards());

    for (int i = 0; i < 2; ++i) GameManager::nextLevelOpened.Emit();
    // Claiming the two tasks leaves the reward for completing them all, which is claimed
    // separately.
    for (const auto& task : DailyTasks::dailyTasks()) DailyTasks::TaskRewardClaimed(*task);
    EXPECT_TRUE(DailyTasks::HasAvailableRewards()) << "the main reward is still to be had";
    EXPECT_EQ(Prefs().GetInt("_GENERATED_DAILY_TASK_ALL_TASKS_COMPLETED_COUNT_CompleteLevelsCountDailyTask"), 1);

    NextDay();
    EXPECT_FALSE(DailyTasks::HasAvailableRewards());
    EXPECT_EQ(ProgressOf(DailyTaskKind::SpinRouletteCountDailyTask), 0);
    // Each call takes one task off the stack. The levels were finished last and come first, the
    // spins follow, and the third call finds nothing.
    EXPECT_EQ(DailyTasks::completedTasksStack().TryGetNextDailyTask()->kind(),
              DailyTaskKind::CompleteLevelsCountDailyTask);
    EXPECT_TRUE(DailyTasks::completedTasksStack().TryGetNextDailyTask()->IsCompleted());
    EXPECT_FALSE(DailyTasks::completedTasksStack().TryGetNextDailyTask());
}

TEST_F(DailyTasksTest, OnlyTasksThatWereLookedAtYesterdayCountAsFailed) {
    // Nobody opened the task menu on the first day, so its unfinished tasks are not held against
    // the player.
    NextDay();
    EXPECT_EQ(Prefs().GetInt(DailyTasksPrefs::kAllFailedCount), 0);
    DailyTasks::SaveLastTimeOpenedDailyTasksMenu();
    NextDay();
    // Two tasks were left undone, yet the total rises by one, as it counts the set and not its
    // tasks.
    EXPECT_EQ(Prefs().GetInt(DailyTasksPrefs::kAllFailedCount), 1);
    EXPECT_EQ(Prefs().GetInt("_GENERATED_DAILY_TASK_FAILED_COUNT_SpinRouletteCountDailyTask"), 1);
}

TEST_F(DailyTasksTest, AStoredIndexOutsideTheDesignDrawsANewSet) {
    for (const std::string& key :
         {DailyTasksPrefs::Container(1), DailyTasksPrefs::Variant(0), std::string(DailyTasksPrefs::kMainRewardIndex)}) {
        // The spin gives the old set some progress. Reading 0 afterwards shows a new set, where -1
        // would mean that the kind was not drawn at all.
        RouletteMenu::rouletteSpun().Emit();
        // Index 7 lies outside all three lists: there are four containers, one variant in each and
        // one main reward.
        Prefs().SetInt(key, 7);
        DailyTasks::Initialize();
        EXPECT_EQ(ProgressOf(DailyTaskKind::SpinRouletteCountDailyTask), 0) << key;
        EXPECT_EQ(ProgressOf(DailyTaskKind::CompleteLevelsCountDailyTask), 0) << key;
    }
}

}  // namespace
}  // namespace nebrix
