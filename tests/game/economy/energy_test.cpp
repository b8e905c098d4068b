/*
 * Checks how energy is spent, refilled over time, raised, switched off and charged for levels.
 * Time is moved by setting the clock, and units that have come due are credited when the game asks
 * for them, not when the clock moves. The tests start from a full count of 5 and mostly read the
 * stored count, so a change is seen as the next start would see it.
 */
#include <utility>

#include "engine/base/time.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/game_energy.h"
#include "platform/preferences.h"
#include "support/story.h"

namespace nebrix {
namespace {

using engine::Clock;

// Moves the clock on by a number of periods, which may be a fraction, and credits what has come
// due before reading the stored count.
int CountAfterPeriods(double periods) {
    Clock::Set(Clock::Now() + GameEnergy::RefillPeriod() * periods);
    GameEnergy::CreditDueUnits();
    return EnergyPrefs::LoadCount();
}

TEST(Energy, UnitsReturnOneAPeriodUpToTheMaximum) {
    GameEnergy::SetEnergy(0);
    EXPECT_FALSE(GameEnergy::IsHaveEnoughtEnergy());
    EXPECT_EQ(CountAfterPeriods(0.5), 0);
    // Half a period and then two more make two and a half: two units are credited, and the half
    // stays on the timer.
    EXPECT_EQ(CountAfterPeriods(2), 2);
    GameEnergy::LoseEnergy();
    GameEnergy::AddEnergy(2);
    // Losing one and adding two leaves 3, still below the maximum, so the timer keeps running and
    // the next unit is half a period away. Once the count is full, the timer is removed.
    EXPECT_EQ(GameEnergy::NextUnitTime(), Clock::Now() + GameEnergy::RefillPeriod() * 0.5);
    EXPECT_EQ(CountAfterPeriods(100), 5);
    EXPECT_FALSE(EnergyPrefs::HasTimeToReset());
}

TEST(Energy, AUnitThatCameDueUnseenCountsWhenPlayingAndLosing) {
    GameEnergy::SetEnergy(0);
    Clock::Set(Clock::Now() + GameEnergy::RefillPeriod());
    // Nothing was credited explicitly; the question itself has to take the unit that is due into
    // account.
    EXPECT_TRUE(GameEnergy::IsHaveEnoughtEnergy());
    Clock::Set(Clock::Now() + GameEnergy::RefillPeriod() * 50);
    // The loss first fills the count to 5 and then takes one. The next unit is timed from this
    // loss, so 0.9 of a period later there are still 4.
    GameEnergy::LoseEnergy();
    EXPECT_EQ(CountAfterPeriods(0.9), 4);
}

// From 5 the steps give 4, 7 and 6. As 6 is above the maximum, three periods add nothing.
TEST(Energy, ASurplusIsKeptButDoesNotReturn) {
    GameEnergy::LoseEnergy();
    GameEnergy::AddEnergy(3);
    GameEnergy::LoseEnergy();
    EXPECT_EQ(CountAfterPeriods(3), 6);
}

TEST(Energy, RaisingTheMaximumAddsTheDifference) {
    GameEnergy::ChangeMaxEnergy(8);
    EXPECT_EQ(EnergyPrefs::LoadCount(), 8);
}

class RaiseTakenBack : public testing::TestWithParam<std::pair<int, int>> {};

// A refund takes back the raise of the maximum and as many units, but none that were spent: the count stops at none,
// and the unit that was on its way comes when it would have.
TEST_P(RaiseTakenBack, TakesItsUnitsDownToNoneAndLeavesTheNextUnitOnTime) {
    const auto [spent, left] = GetParam();
    GameEnergy::ChangeMaxEnergy(8);
    for (int unit = 0; unit < spent; ++unit) GameEnergy::LoseEnergy();
    // Read before the raise is taken back, as the time on the timer must not move.
    const auto nextUnit = GameEnergy::NextUnitTime();
    GameEnergy::TakeBackMaxEnergy(5);
    EXPECT_EQ(EnergyPrefs::getMaxEnergy(), 5);
    EXPECT_EQ(EnergyPrefs::LoadCount(), left);
    EXPECT_EQ(GameEnergy::NextUnitTime(), nextUnit);
}

// Taking back a raise of three turns 8 units into 5 and 6 into 3. With seven spent, one unit is
// left and the count stops at 0.
INSTANTIATE_TEST_SUITE_P(Energy, RaiseTakenBack, testing::Values(std::pair(0, 5), std::pair(2, 3), std::pair(7, 0)));

// The count and the maximum must be lowered even while unlimited energy hides them, or 8 would
// come back with its withdrawal.
TEST(Energy, ARaiseOfTheMaximumTakenBackWhileEnergyIsOffDoesNotReturnWithIt) {
    GameEnergy::ChangeMaxEnergy(8);
    GameEnergy::BuyUnlimited();
    GameEnergy::TakeBackMaxEnergy(5);
    GameEnergy::ConfiscateUnlimited();
    EXPECT_EQ(EnergyPrefs::getMaxEnergy(), 5);
    EXPECT_EQ(EnergyPrefs::LoadCount(), 5);
}

// The text is not in the form the game stores. With no usable timer, a count below the maximum is
// filled up at once, from 1 to 5.
TEST(Energy, AnUnreadableTimerCountsAsAbsent) {
    EnergyPrefs::SaveCount(1);
    platform::Prefs().SetString("EnergyTimer", "04.01.2027 10:00:00");
    EXPECT_EQ(CountAfterPeriods(0), 5);
}

// The empty count is kept behind the unlimited energy, and its withdrawal does not refill it.
TEST(Energy, UnlimitedEnergySwitchesItOffUntilItIsWithdrawn) {
    GameEnergy::SetEnergy(0);
    GameEnergy::BuyUnlimited();
    EXPECT_TRUE(GameEnergy::IsHaveEnoughtEnergy());
    GameEnergy::ConfiscateUnlimited();
    EXPECT_FALSE(GameEnergy::IsHaveEnoughtEnergy());
}

TEST(Energy, OnlyTheFrontierOfAnUnfinishedLocationCosts) {
    harness::UseFixture("short_story");
    harness::LoadStory();
    EXPECT_TRUE(GameEnergy::HaveToLoseEnergyOnThisLevel());
    // Once the next level is open, the first is no longer the frontier, and playing it again is
    // free.
    MapsDataBase::GetMap(0).GetLevel(1).isOpen.SetValue(true);
    EXPECT_FALSE(GameEnergy::HaveToLoseEnergyOnThisLevel());

    // Level 1 is now the frontier and costs energy, except in the dzen mode. The star earned on it
    // completes the location, after which it is free as well.
    MapsDataBase::currentLevel = 1;
    ApplicationController::isDzen = true;
    EXPECT_FALSE(GameEnergy::HaveToLoseEnergyOnThisLevel());
    ApplicationController::isDzen = false;
    EXPECT_TRUE(GameEnergy::HaveToLoseEnergyOnThisLevel());
    harness::EarnStars(0, 1, 1);
    EXPECT_FALSE(GameEnergy::HaveToLoseEnergyOnThisLevel());
}

}  // namespace
}  // namespace nebrix
