#include "platform/preferences.h"

#include "game/core/containers/bonus_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/local_information.h"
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
    EXPECT_EQ(Prefs().GetInt("InstaStatus9"), 1);
    EXPECT_TRUE(Extentions::IsShowInsta());
    EXPECT_FALSE(Extentions::IsShowInsta());
}

TEST(RemoteConfiguration, TheDefaultsReadTheSameBeforeAndAfterTheServiceIsReady) {
    for (const bool isReady : {false, true}) {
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
    Prefs().SetInt(Remote::lastChancePriceHard, 5);
    Prefs().SetString(Remote::additionalTimePriceHard, "damaged");
    RSController::RSRemoteDoInit();
    harness::RunFrames(5);
    EXPECT_EQ(RSPrefs::GetInt(Remote::lastChancePriceHard), 5);
    EXPECT_EQ(RSPrefs::GetInt(Remote::additionalTimePriceHard), 3);

    RSController::RemoteFetchDataProcess();
    harness::RunSeconds(1);
    EXPECT_EQ(RSPrefs::GetInt(Remote::lastChancePriceHard), 3);
}

TEST(LocalInformation, ThePercentageNeverFallsWithinAMatch) {
    for (int i = 0; i < 10; ++i) LocalInformation::foodModels.Add({});
    LocalInformation::deadFood = 12;
    EXPECT_FLOAT_EQ(LocalInformation::CalculatePercent(), 120);
    for (int i = 10; i < 24; ++i) LocalInformation::foodModels.Add({});
    EXPECT_FLOAT_EQ(LocalInformation::CalculatePercent(), 120);
    LocalInformation::Reset();
    EXPECT_EQ(LocalInformation::CalculatePercent(), 0);
}

}  // namespace
}  // namespace nebrix
