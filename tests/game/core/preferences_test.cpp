/*
 * Checks preferences together with what is built on them: offer states, remote configuration and
 * the match percentage. Remote keys have a default, a cached value in the preferences and a
 * fetched value, and the tests move through these in turn. RSRemoteDoInit and
 * RemoteFetchDataProcess finish over later frames, so time has to run before their results are
 * read.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/local_information.h"
#include "platform/desktop/simulation.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using platform::Prefs;
using Remote = RemoteKeysContainer;

TEST(Extentions, AnOfferShowsOnceForEachDueLevel) {
    BonusContainer::LoadFromResources().instaLevels = {3, 5, 7, 9};
    Prefs().SetInt("InstaStatus3", 2);
    Prefs().SetInt("InstaStatus5", 1);
    Prefs().SetInt("InstaStatus9", 1);

    EXPECT_TRUE(Extentions::IsShowInsta());
    // Status 1 marks an offer as due. Level 5 comes first and is used up, and 9 stays due for the
    // next call; level 3 with status 2 and level 7 with none are passed over.
    EXPECT_EQ(Prefs().GetInt("InstaStatus9"), 1);
    EXPECT_TRUE(Extentions::IsShowInsta());
    EXPECT_FALSE(Extentions::IsShowInsta());
}

TEST(RemoteConfiguration, TheDefaultsReadTheSameBeforeAndAfterTheServiceIsReady) {
    for (const bool isReady : {false, true}) {
        // The first pass reads before initialization. The init at the end of the loop body makes
        // the service ready for the second.
        ASSERT_EQ(RSController::isRemoteInitialized(), isReady);
        EXPECT_EQ(RSController::RSGetRemoteFloat(Remote::firstEnemiesUpSpeedKoef), 0.75f);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::resetTasksKoef), 0);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::delayBetweenADS), 30);
        EXPECT_TRUE(RSController::RSGetRemoteBool(Remote::isDefaultComix));
        EXPECT_TRUE(RSController::RSGetRemoteString(Remote::skinsViewOrder).starts_with("0_1_2_"));
        EXPECT_EQ(RSController::RSGetRemoteString(Remote::unlockNextLocation), "");
        RSController::RSRemoteDoInit();
        harness::RunFrames(5);
    }
}

TEST(RemoteConfiguration, ACachedValueHoldsUntilAFetchSucceeds) {
    // Both are stored before the init, which is when cached values come into play.
    Prefs().SetInt(Remote::lastChancePriceHard, 5);
    Prefs().SetString(Remote::additionalTimePriceHard, "damaged");
    RSController::RSRemoteDoInit();
    harness::RunFrames(5);
    EXPECT_EQ(RSPrefs::GetInt(Remote::lastChancePriceHard), 5);
    // Text under a number's key cannot be read as an int, so the default 3 takes its place.
    EXPECT_EQ(RSPrefs::GetInt(Remote::additionalTimePriceHard), 3);

    RSController::RemoteFetchDataProcess();
    harness::RunSeconds(1);
    // Nothing was published for this key, so a successful fetch replaces the cached 5 with the
    // default.
    EXPECT_EQ(RSPrefs::GetInt(Remote::lastChancePriceHard), 3);
}

TEST(RemoteConfiguration, ANumberOutsideItsKeysRangeReadsAsTheDefaultAndIsNamedOnceInTheLog) {
    std::vector<std::string> warnings;
    const int hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    Prefs().SetInt(Remote::thirdRouletteSpinPriceHard, -7);
    RSController::RSRemoteDoInit();
    harness::RunFrames(5);
    EXPECT_EQ(RSPrefs::GetInt(Remote::thirdRouletteSpinPriceHard), 2) << "a kept value outside the range";

    // These lie outside their keys' ranges, apart from shadowsAngle, whose 90 is accepted. The
    // value for interMode does not even fit a 32-bit int.
    const std::pair<RemoteKey, const char*> fetched[] = {
        {Remote::isDefaultZints, "-5"},      {Remote::defaultBoostersCount, "1000"},
        {Remote::tutorialLocationID, "1"},   {Remote::firstEnemiesUpSpeedKoef, "1.6"},
        {Remote::lastChancePriceHard, "-3"}, {Remote::energyFillTime, "0"},
        {Remote::interMode, "99999999999"},  {Remote::shadowsAngle, "90"},
    };
    for (const auto& [key, value] : fetched) platform::desktop::PublishRemoteValue(std::string(key.name), value);
    RSController::RemoteFetchDataProcess();
    harness::RunSeconds(1);
    // Reads twice, so that a warning repeated on reading would show up in the list.
    for (int read = 0; read < 2; ++read) {
        // A value out of range is replaced, not clamped: -5 becomes the default 100 and not the
        // lower bound 0.
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::isDefaultZints), 100);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::defaultBoostersCount), 10);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::tutorialLocationID), 0);
        EXPECT_EQ(RSController::RSGetRemoteFloat(Remote::firstEnemiesUpSpeedKoef), 0.75f);
        EXPECT_EQ(RSPrefs::GetInt(Remote::lastChancePriceHard), 3);
        EXPECT_GE(RSController::RSGetRemoteInt(Remote::energyFillTime), 1);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::interMode), 0);
        EXPECT_EQ(RSController::RSGetRemoteInt(Remote::shadowsAngle), 90);
    }
    // The hook writes to a local vector, so it must be gone before the test returns.
    engine::Log::RemoveHook(hook);
    // ElementsAre fixes both number and order: one warning for the cached value, then seven for
    // the fetched ones in the order of the table, and none for shadowsAngle.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("-7 of 'thirdRouletteSpinPriceHard'"),
                                               "The remote value -5 of 'isDefaultZints' is outside 0 to 999999; "
                                               "the game keeps 100",
                                               testing::HasSubstr("1000 of 'defaultBoostersCount'"),
                                               testing::HasSubstr("1 of 'tutorialLocationID'"),
                                               testing::HasSubstr("1.6 of 'firstEnemiesUpSpeedKoef'"),
                                               testing::HasSubstr("-3 of 'lastChancePriceHard'"),
                                               testing::HasSubstr("0 of 'energyFillTime'"),
                                               testing::HasSubstr("99999999999 of 'interMode'")));
}

TEST(LocalInformation, ThePercentageNeverFallsWithinAMatch) {
    for (int i = 0; i < 10; ++i) LocalInformation::foodModels.Add({});
    LocalInformation::deadFood = 12;
    // 12 of 10 is 120 percent; the result is not capped at 100.
    EXPECT_FLOAT_EQ(LocalInformation::CalculatePercent(), 120);
    for (int i = 10; i < 24; ++i) LocalInformation::foodModels.Add({});
    // 12 of 24 would be 50 percent, but the highest value reached so far holds until Reset.
    EXPECT_FLOAT_EQ(LocalInformation::CalculatePercent(), 120);
    LocalInformation::Reset();
    // There is no food after Reset, so the empty match has to give 0 and not a division by zero.
    EXPECT_EQ(LocalInformation::CalculatePercent(), 0);
}

}  // namespace
}  // namespace nebrix
