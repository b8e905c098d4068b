/*
 * Plays the advertisement flows against the desktop simulation, where a form or an advertisement
 * is a sheet that the test finds and dismisses. Start sets the rating and initialises the service,
 * Show calls pass callbacks that append words to one string, and the tests compare that string to
 * see which callbacks ran, in what order and how often. Time moves only through RunSeconds, so the
 * waits decide what has loaded and which intervals have passed.
 */
#include "game/services/ads/game_ads.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/services/ads/ads_rating.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"
#include "support/harness.h"

namespace nebrix {
namespace {

namespace desktop = platform::desktop;
using desktop::Response;
using desktop::Service;
using harness::RunSeconds;
using platform::AdContentRating;

desktop::Sheet* OpenSheet() {
    return engine::World::Find<desktop::Sheet>();
}

class GameAds : public testing::Test {
protected:
    // The rating goes in before Init, and the half second afterwards lets consent and the first
    // loads run.
    static void Start(uint8_t age = 25) {
        GameADS::SetADSRating(age);
        GameADS::Init({"kids", "general", "kidsReward", "generalReward"}, 30, false);
        RunSeconds(0.5f);
    }

    // Consent has to be remembered before Start, so that no form holds up loading.
    static void StartWithConsent() {
        desktop::RememberConsent(true);
        Start();
    }

    static void CloseSheet() {
        ASSERT_TRUE(OpenSheet());
        OpenSheet()->Dismiss();
        RunSeconds(0.2f);
    }

    // The callback writes to the fixture, so it must not run after the test has ended.
    GameADS::Action Note(std::string step) {
        return [this, step] { steps += step; };
    }
    bool ShowReward() { return GameADS::TryShowReward(Note("paid "), Note("over ")); }
    bool ShowInterstitial() { return GameADS::TryShowInterstitial(Note("closed ")); }
    // Returns the notes and empties them, so the next comparison sees only new steps.
    std::string TakeSteps() { return std::exchange(steps, ""); }

    std::string steps;
};

TEST(AdsRating, FollowsTheAge) {
    using enum AdContentRating;
    // The pairs sit on both sides of each limit: 6 and 7, 11 and 12, 12 and 13. Age 12 is rated T
    // and still counts as a child.
    for (const auto& [age, rating] : {std::pair{0, G}, {6, G}, {7, PG}, {11, PG}, {12, T}, {13, MA}, {255, MA}}) {
        EXPECT_EQ(ADSRating(age).GetRating(), rating) << age;
        EXPECT_EQ(ADSRating(age).tagForChildDirectedTreatment, age <= 12) << age;
    }
}

TEST_F(GameAds, AChildSeesNoFormAndItsFirstRatingReachesTheService) {
    GameADS::SetADSRating(8);
    // The later age of 25 changes nothing: the 8 given first is what is stored and sent.
    Start(25);
    EXPECT_TRUE(GameADS::IsLoadRewarded());
    EXPECT_TRUE(platform::Ads::requestConfiguration().childDirected);
    EXPECT_EQ(platform::Ads::requestConfiguration().maxContentRating, AdContentRating::PG);
    EXPECT_EQ(platform::PlainPrefs().GetInt("Age"), 8);
}

TEST_F(GameAds, ARefusalIsAskedOnceAndLeavesEveryFlowGoing) {
    GameADS::SetADSRating(25);
    GameADS::StartModule();
    Start();
    EXPECT_EQ(GameADS::consentState(), GameADS::ConsentState::Process);
    CloseSheet();
    EXPECT_EQ(GameADS::consentState(), GameADS::ConsentState::Failed);
    // Long enough for another try at consent, which must not bring the form back.
    RunSeconds(12);
    EXPECT_FALSE(OpenSheet());
    EXPECT_FALSE(ShowReward());
    EXPECT_FALSE(ShowInterstitial());
    // Both calls return false, yet their closing callbacks run, so a caller waiting for them goes
    // on; nothing is paid.
    EXPECT_EQ(steps, "over closed ");
}

TEST_F(GameAds, ConsentIsTriedAgainOnceTheNetworkIsBack) {
    desktop::SetNetworkReachable(false);
    StartWithConsent();
    EXPECT_EQ(GameADS::consentState(), GameADS::ConsentState::Failed);
    desktop::SetNetworkReachable(true);
    // No second Init is needed: consent is retried by itself within these 5 seconds.
    RunSeconds(5);
    EXPECT_TRUE(GameADS::IsLoadRewarded());
}

TEST_F(GameAds, OnlyAFinishedRewardedAdPaysAndOnlyItsOwnCaller) {
    StartWithConsent();
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(ShowReward());
        // Closed after 4.8 seconds the advertisement pays nothing, while 5.1 seconds below are
        // enough. The two unpaid rounds come first, so a callback left over from them would show
        // up in the last comparison.
        RunSeconds(4.8f);
        CloseSheet();
        EXPECT_EQ(TakeSteps(), "over ");
    }
    ASSERT_TRUE(ShowReward());
    RunSeconds(5.1f);
    CloseSheet();
    EXPECT_EQ(steps, "paid over ");
}

TEST_F(GameAds, TheCardHoldsTheGameWithoutTouchingTheTimeScale) {
    StartWithConsent();
    engine::Tween::Timer(nullptr, 1).Unscaled().OnComplete(Note("tween "));
    engine::Runner::Later(Note("routine "), 0.5f);
    ShowReward();
    // Longer than the tween's 1 second and the routine's 0.5, so both would have run if the card
    // did not hold them.
    RunSeconds(3);
    EXPECT_EQ(steps, "");
    EXPECT_EQ(engine::Time::scale(), 1);
    CloseSheet();
    RunSeconds(1);
    // Closing also notes the end of the reward and the order is not fixed, so only the presence of
    // both words is checked.
    EXPECT_THAT(steps, testing::AllOf(testing::HasSubstr("tween"), testing::HasSubstr("routine")));
}

TEST_F(GameAds, InterstitialsSkipTheFirstChanceKeepTheirDistanceAndEndWithNoAds) {
    const auto shows = [this] {
        GameADS::LoadInterstitial();
        RunSeconds(0.1f);
        // The call returns true and runs its callback even when no sheet opens, so only the sheet
        // tells whether something was shown.
        EXPECT_TRUE(ShowInterstitial());
        const bool shown = OpenSheet() != nullptr;
        if (shown) CloseSheet();
        EXPECT_EQ(TakeSteps(), "closed ");
        return shown;
    };
    StartWithConsent();
    EXPECT_FALSE(shows());
    EXPECT_TRUE(shows());
    // The helpers add time: 0.2 + 29 + 0.1 makes 29.3 seconds since the last one, short of the
    // interval of 30. One second and another load later it is 30.4.
    RunSeconds(29);
    EXPECT_FALSE(shows());
    RunSeconds(1);
    EXPECT_TRUE(shows());

    RunSeconds(31);
    GameADS::TryShowReward({});
    RunSeconds(6);
    CloseSheet();
    EXPECT_FALSE(shows()) << "a reward restarts the interval";

    RunSeconds(31);
    GameADS::BuyNoADS();
    // The interval has passed, so only the purchase can hold this one back. Rewarded
    // advertisements stay available.
    EXPECT_FALSE(shows());
    EXPECT_TRUE(GameADS::IsLoadRewarded());
}

TEST_F(GameAds, TheFirstChanceIsShownWhenTheRemoteSwitchSaysSo) {
    const auto firstChanceShows = [this](std::string_view key, bool value) {
        // Without these two keys the next interstitial counts as the first chance again.
        platform::PlainPrefs().DeleteKey("IsNeedSkipAds");
        platform::PlainPrefs().DeleteKey("IsSkippedAds");
        platform::Prefs().SetBool(key, value);
        GameADS::LoadInterstitial();
        RunSeconds(0.1f);
        EXPECT_TRUE(ShowInterstitial());
        const bool shown = OpenSheet() != nullptr;
        if (shown) CloseSheet();
        platform::Prefs().DeleteKey(key);
        // Outlasts the interval, so the next call depends on the switch alone.
        RunSeconds(31);
        return shown;
    };
    StartWithConsent();
    EXPECT_FALSE(firstChanceShows("IsNeedSkipAds", true));
    EXPECT_TRUE(firstChanceShows("IsNeedSkipAds", false)) << "the remote switch, as start-up stored it";
}

TEST_F(GameAds, AnErrorWhileShowingEndsTheFlowOnceAndReloadsWithGrowingWaits) {
    // Turns off the skipped first chance, so the interstitial below really tries to show and meets
    // the error.
    platform::PlainPrefs().SetInt("IsNeedSkipAds", 0);
    StartWithConsent();
    // Set after the start, when the advertisements have already loaded, so it is the showing that
    // fails.
    desktop::SetResponse(Service::Ads, Response::Fail);
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(ShowReward());
    EXPECT_FALSE(ShowReward());
    RunSeconds(25);
    EXPECT_EQ(steps, "closed over over ");

    desktop::SetResponse(Service::Ads, Response::Ok);
    // The service answers again after 25 seconds, but nothing is loaded at 59 and it is by 61: the
    // waits have grown, and recovery comes only with the next try.
    RunSeconds(34);
    EXPECT_FALSE(GameADS::IsLoadRewarded());
    RunSeconds(2);
    EXPECT_TRUE(GameADS::IsLoadRewarded());
}

}  // namespace
}  // namespace nebrix
