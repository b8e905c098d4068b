/*
 * Pins down the arithmetic behind figures shown on the HUD: best results, the share of the points
 * bar and the number of flying coins. Apart from the best results, which are kept in the
 * preferences, each figure follows from its arguments alone.
 */
#include "game/hud/coins/coin_counter.h"
#include "game/hud/results/best_results.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

std::string Shown(const BestResults::Verdict& verdict) {
    return (verdict.isNewRecord ? "new " : "") + verdict.best;
}

TEST(BestResults, EachLocationAndModeKeepsItsOwn) {
    const BestResults town("Town", "Classic");
    // Zero is not a record, and neither is equalling the best; only 120 after 0 is new.
    EXPECT_EQ(Shown(town.CheckPoints(0)), "0");
    EXPECT_EQ(Shown(town.CheckPoints(120)), "new 120");
    EXPECT_EQ(Shown(town.CheckPoints(120)), "120");
    EXPECT_EQ(Shown(town.CheckPoints(80)), "120");
    EXPECT_EQ(platform::Prefs().GetInt("Town/Classic/BestScores"), 120);
    EXPECT_EQ(Shown(BestResults("Town", "Solo").CheckPoints(80)), "new 80");
    EXPECT_EQ(Shown(BestResults("Farm", "Classic").CheckPoints(70)), "new 70");

    // For places a lower number is better, but finishing last, 15 of 15, is no record.
    EXPECT_EQ(Shown(town.CheckPlace(15, 15)), "15");
    EXPECT_EQ(Shown(town.CheckPlace(4, 15)), "new 4");
    EXPECT_EQ(Shown(town.CheckPlace(6, 15)), "4");
    EXPECT_EQ(Shown(town.CheckPercent(12.5f)), "new 12.5%");
    EXPECT_EQ(Shown(town.CheckPercent(100 / 3.0f)), "new 33.3%");
}

TEST(BestResults, ATimeWithinAMinuteIsNoBestToBeat) {
    // Shorter is better, yet 0:40 does not stand as a best: 75:05 follows it as the best, and 3:20
    // then beats that. Exactly 1:00 does not replace 3:20 either.
    const BestResults bests("Farm", "Unlimited");
    const std::pair<const char*, const char*> matches[] = {
        {"0:40", "0:40"}, {"75:05", "75:05"}, {"80:00", "75:05"}, {"3:20", "new 3:20"}, {"1:00", "new 3:20"},
    };
    for (const auto& [clock, shown] : matches) EXPECT_EQ(Shown(bests.CheckTime(BestResults::ParseClock(clock))), shown);
    EXPECT_EQ(BestResults::ParseClock("soon"), 0);
}

TEST(PointsBar, LeansToTheLeaderButNeverFills) {
    // The shares fit 0.5 plus or minus 0.495 times the lean. 100 against 200 leans halfway to the
    // enemy, 0.5 - 0.2475 = 0.2525, and 50 against 0 leans fully, 0.995.
    const std::tuple<int, int, float> cases[] = {
        {0, 0, 0.5f}, {70, 70, 0.5f}, {10, 0, 0.7475f}, {50, 0, 0.995f}, {0, 50, 0.005f}, {100, 200, 0.2525f},
    };
    for (const auto& [player, enemy, share] : cases)
        EXPECT_NEAR(PvpPointsBarController::PlayerShare(player, enemy), share, 1e-5);
}

TEST(CoinCounter, AtMostThirtyIconsFly) {
    // The steps fit 1 + count / 30 in whole numbers, with icons rounded up: 100 gives step 4 and
    // 25 icons, 8999 gives step 300 and 30 icons.
    for (const auto [count, icons, step] :
         {std::array{0, 0, 1}, {29, 29, 1}, {30, 15, 2}, {100, 25, 4}, {8999, 30, 300}}) {
        EXPECT_EQ(CoinCounter::PlanFlight(count).icons, icons) << count;
        EXPECT_EQ(CoinCounter::PlanFlight(count).countInOneZint, step) << count;
    }
}

}  // namespace
}  // namespace nebrix
