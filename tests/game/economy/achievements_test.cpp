/*
 * Feeds game events to the achievements and reads the progress back, both as counted and as loaded
 * from damaged texts. A small catalogue replaces the game's own, so that the goals are known and
 * an index in a test is a position in that catalogue. Progress is stored as it grows, and a newly
 * built progress object takes its state from storage, which both tests rely on.
 */
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/achievements/achievement_progress.h"
#include "game/economy/currencies/money.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

// The catalogue is added in the constructor, before a test first asks for the progresses. Each
// stage pairs a goal with its reward, and the two booster entries differ in that one is tied to a
// single booster.
class Achievements : public testing::Test {
protected:
    Achievements() {
        harness::AddDataFile("catalogues/AchievementsBase", R"(
type: AchievementsBase
stars: [star, star, star]
slideSoundIn: mainClick
slideSoundOut: mainClick
achievementGroups:
  - name: Test
    achievements:
      - {kind: SpendZints, icon: coin, term: Goals/SpendCoins, stages: {10: 1 gems, 20: 2 gems, 90: 3 gems}}
      - {kind: LogDaysInARow, icon: coin, term: Goals/DaysInARow, stages: {3: 1 gems}}
      - {kind: EatAllInTime, time: 60, icon: coin, term: Goals/EatAllInTime, stages: {2: 1 gems}}
      - {kind: UseBoosters, booster: Speed, icon: coin, term: Goals/UseBoosters, stages: {4: 1 gems}}
      - {kind: UseBoosters, icon: coin, term: Goals/UseBoosters, stages: {40: 1 gems}}
)");
    }

    static AchievementProgress& Progress(int index) { return AchievementController::GetProgresses(0).at(index); }
};

TEST_F(Achievements, EachKindCountsByItsOwnRule) {
    Money::softMoney().Spend(25);
    // The longest run counts: a later run of one day neither adds to the two nor replaces them.
    for (const int days : {2, 1}) AchievementController::OnDaysLoggedInARow(days);
    // The limit of 60 seconds is inclusive, so the first time counts and 60.5 does not.
    for (const float seconds : {60.f, 60.5f}) AchievementController::OnEatAll(seconds);
    AchievementController::OnUseBooster(BoosterType::Speed, 3);
    AchievementController::OnUseBooster(BoosterType::Magneto, 1);

    const int expected[] = {25, 2, 1, 3, 4};
    // Builds a new object from the same data, so the values come from storage and not from the
    // memory of the running progress.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(AchievementProgress(Progress(i).data()).currentProgress(), expected[i]) << i;
    // Spending 25 passes the goals 10 and 20 but not 90, and stages are counted from 0.
    EXPECT_EQ(Progress(0).GetLastCompletedStageId(), 1);
    EXPECT_TRUE(AchievementController::GetIsAnyRewardAvailable());
    // A reward that is ready to claim sorts first. Between unfinished ones the nearer goal leads:
    // 3 of 4 comes before 4 of 40.
    EXPECT_LT(Progress(0).SortWeight(), Progress(3).SortWeight());
    EXPECT_LT(Progress(3).SortWeight(), Progress(4).SortWeight());
}

// An unreadable claim count falls back to 0, while a missing progress also discards the claims. A
// negative progress becomes 0.
TEST_F(Achievements, StoredTextsThatAreDamagedReadAsFarAsTheyCan) {
    const std::tuple<const char*, int, int> cases[] = {
        {R"(<Achievement progress="25" rewards_claimed="1" />)", 25, 1},
        {R"(<Achievement progress="25" rewards_claimed="x" />)", 25, 0},
        {R"(<Achievement rewards_claimed="1" />)", 0, 0},
        {R"(<Achievement progress="-4" rewards_claimed="99" />)", 0, 99},
        {"<Achievement", 0, 0},
    };
    for (const auto& [text, progress, claimed] : cases) {
        platform::Prefs().SetString("Achievement_0_0", text);
        const AchievementProgress loaded(Progress(0).data());
        EXPECT_EQ(std::pair(loaded.currentProgress(), loaded.rewardsClaimed()), std::pair(progress, claimed)) << text;
        // Even 99 claims, far more than the three stages, must still lead to a stage with a usable
        // goal.
        EXPECT_GT(loaded.GetAvailableBonusStage().goal, 0);
    }
}

}  // namespace
}  // namespace nebrix
