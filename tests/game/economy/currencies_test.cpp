/*
 * Checks how balances are stored, how an amount is divided among flying icons, and how location
 * stars are recovered from completed tasks.
 */
#include <gmock/gmock.h>

#include "game/core/events/messenger.h"
#include "game/economy/currencies/money.h"
#include "platform/preferences.h"
#include "support/story.h"

namespace nebrix {
namespace {

using platform::Prefs;
using testing::ElementsAre;

TEST(Currencies, BalancesAreStoredAndOnlyGemsReprice) {
    int repricings = 0;
    const engine::Object listener;
    Messenger::AddListener(GameEvents::UpdatePrice, &listener, [&] { ++repricings; });

    // Spending more than is held is stored as a debt, here -20. Of the two changes, the gems alone
    // send the price event.
    Money::softMoney().Spend(120);
    Money::hardMoney().Add(5);
    EXPECT_EQ(Prefs().GetInt("Zints"), -20);
    EXPECT_EQ(Prefs().GetInt("HardMoney"), 40);
    EXPECT_EQ(repricings, 1);
}

TEST(Currencies, AnAmountIsSplitOverIconsAndANewFlightCancelsTheLast) {
    // Ten over three icons leaves one over, which goes to the first icon. No icons give an empty
    // list instead of a division by zero.
    EXPECT_THAT(SoftMoney::CreateZints(3, 10), ElementsAre(4, 3, 3));
    EXPECT_THAT(SoftMoney::CreateZints(0, 10), ElementsAre());

    const AsyncCancellation first = Money::softMoney().StartCollectAnimation();
    const AsyncCancellation second = Money::softMoney().StartCollectAnimation();
    EXPECT_TRUE(first.isCancel() && !second.isCancel());
}

TEST(Currencies, CompletedTasksStandInForLocationStarsThatWereNeverStored) {
    harness::UseFixture("short_story");
    harness::LoadStory();
    harness::EarnStars(1, 0, 2);
    // Removing the stored count forces loading to fall back on the two tasks.
    Prefs().DeleteKey("LocationStars__1");

    CurrentLocationStars stars;
    stars.LoadData();
    EXPECT_EQ(stars.GetCount(1), 2);
}

}  // namespace
}  // namespace nebrix
