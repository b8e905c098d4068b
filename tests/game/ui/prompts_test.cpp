/*
 * Checks when two prompts ask for attention: the rating request, ruled by score and elapsed time,
 * and the badge for newly opened items. Both keep their state between calls, so the order of the
 * steps matters.
 */
#include "engine/base/time.h"
#include "game/ui/badges/new_item_badges.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

TEST(RateUs, IsDueAtAGoodMomentOnceTheGapHasPassedAndNeverAfterARating) {
    // The clock moves before the score is added, so both count in the answer.
    const auto isDueAfter = [](int minutes, int score) {
        engine::Clock::Set(engine::Clock::Now() + engine::TimeSpan::FromMinutes(minutes));
        RateUsController::AddRateUsScore(score);
        return RateUsController::IsShowRateUs();
    };
    EXPECT_FALSE(isDueAfter(0, -2));
    EXPECT_TRUE(isDueAfter(0, 3));
    RateUsController::OnShowRateUs();
    // After a showing, 30 minutes are still too few even with more score; the 31st is enough.
    EXPECT_FALSE(isDueAfter(30, 3));
    EXPECT_TRUE(isDueAfter(1, 0));
    RateUsController::SaveIsRated();
    EXPECT_FALSE(isDueAfter(1000, 9));
}

TEST(NewItemBadges, OnlyAnItemThatOpensAfterItWasFirstExaminedLightsTheSummary) {
    const auto isLitOnAVisit = [] {
        engine::Node& menu = harness::Spawn(R"(
CheckNewLocations: {alarmObject: Summary, alarms: [{nameItem: Early, alarmObject: A}, {nameItem: Late, alarmObject: B}]}
children: [{name: Summary}, {name: A}, {name: B}]
)");
        harness::RunSeconds(1);
        return menu.child(0).IsActive();
    };
    platform::Prefs().SetInt("Early", 1);
    EXPECT_FALSE(isLitOnAVisit());
    EXPECT_FALSE(isLitOnAVisit());
    // Late was still closed on the earlier visits, whereas Early was open from the first.
    platform::Prefs().SetInt("Late", 1);
    EXPECT_TRUE(isLitOnAVisit());
    CheckNewItems::DisableItemAlarm("Late");
    EXPECT_FALSE(isLitOnAVisit());
}

}  // namespace
}  // namespace nebrix
