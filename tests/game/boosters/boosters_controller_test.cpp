/*
 * Checks the booster state kept between matches: which kinds are open, which are chosen, their
 * counts and their levels. The tests write preferences or add stars, call the static controller,
 * and read back its lists or the stored strings. Reloading the data within a test shows what was
 * saved rather than merely held in memory.
 */
#include "game/boosters/boosters_controller.h"

#include <gmock/gmock.h>

#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_type_container.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using enum BoosterType;
using platform::Prefs;
using testing::ElementsAre;
using Boosters = BoostersController;

std::vector<BoosterType> OpenBarKinds() {
    std::vector<BoosterType> open;
    std::ranges::copy_if(Boosters::actionBoostersTypes(), std::back_inserter(open), &Boosters::IsBoosterOpened);
    return open;
}

TEST(Boosters, AFourthChoiceDropsTheOldestAndUnknownNamesAreSkipped) {
    // The unknown and the empty name are skipped, leaving Speed and Clone. Magneto fills the third
    // and last place, so Freeze pushes out Speed, the oldest.
    Prefs().SetString("ActiveBoosters", "Speed_Nonsense__Clone");
    Boosters::ChooseBooster(Magneto);
    Boosters::ChooseBooster(Freeze);
    EXPECT_EQ(Prefs().GetString("ActiveBoosters"), "Clone_Magneto_Freeze");
    Boosters::UnChooseBooster(Magneto);
    EXPECT_EQ(Prefs().GetString("ActiveBoosters"), "Clone_Freeze");
}

TEST(Boosters, StarsUnlockAnnounceAndChooseWhileThereIsRoom) {
    Boosters::LoadBoostersData(false);
    EXPECT_THAT(OpenBarKinds(), ElementsAre(Magneto));
    EXPECT_TRUE(Boosters::chosenBoostersList().empty());
    EXPECT_EQ(BoostersTypeContainer::LoadFromResources().TryGetTypeForChange(Clone), Magneto);

    Boosters::ChooseBooster(Magneto);
    Boosters::ChooseBooster(Clone);
    // Enough stars for Freeze open three kinds at once, and each is announced. Only one place is
    // left beside Magneto and Clone, so Speed takes it; unlike a choice by the player, an unlock
    // does not push out an older one.
    Stars::global().Add(BoosterContainer::LoadFromResources(Freeze).starsToUnlock);
    Boosters::UnlockBoosters();
    EXPECT_THAT(Boosters::chosenBoostersList(), ElementsAre(Magneto, Clone, Speed));
    EXPECT_THAT(OpenedContentStack::unlocks().boosters, ElementsAre(Speed, Freeze, EnemyRadar));

    // The reload must bring back the open kinds and their pending warnings.
    Boosters::LoadBoostersData(false);
    EXPECT_TRUE(Boosters::IsBoosterNeedOpenWarning(Freeze));
    Stars::global().Add(100'000);
    Boosters::UnlockBoosters();
    EXPECT_EQ(OpenBarKinds().size(), 9u);
    EXPECT_FALSE(Boosters::IsBoosterOpened(Killer));
}

TEST(Boosters, TheFirstStarOpensTheRadarBesideTheMagnetAndChoosesIt) {
    Boosters::LoadBoostersData(false);
    Boosters::ChooseBooster(Magneto);
    Stars::global().Add(1);
    Boosters::UnlockBoosters();
    EXPECT_THAT(OpenBarKinds(), ElementsAre(Magneto, EnemyRadar));
    EXPECT_THAT(Boosters::chosenBoostersList(), ElementsAre(Magneto, EnemyRadar));
}

TEST(Boosters, AnUpgradedPlayerKeepsEveryKindOpen) {
    Boosters::LoadBoostersData(true);
    Boosters::LoadBoostersData(false);
    EXPECT_EQ(OpenBarKinds().size(), 9u);
}

TEST(Boosters, ShortRecordsAreCompletedAndUnreadableOnesReplaced) {
    // Only the first text is accepted: its single record opens Speed, and the kinds it lacks are
    // filled in. A flag other than 0 or 1, a missing attribute, a count that does not match the
    // records or broken markup rejects the whole text. The defaults then apply, with Speed closed
    // but Magneto and SuperSpeedUp open.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Boosters count="1"><Booster_0 is_open="1" is_need_warning="0" /></Boosters>)", true},
        {R"(<Boosters count="1"><Booster_0 is_open="2" is_need_warning="0" /></Boosters>)", false},
        {R"(<Boosters count="2"><Booster_0 is_open="1" is_need_warning="0" /></Boosters>)", false},
        {R"(<Boosters count="1"><Booster_0 is_open="1" /></Boosters>)", false},
        {R"(<Boosters count="-1" />)", false},
        {R"(<Boosters count="2000000000" />)", false},
        {"<Boosters", false}};
    for (const auto& [text, isSpeedOpen] : cases) {
        Prefs().SetString("BoostersDataBase", text);
        Boosters::LoadBoostersData(false);
        EXPECT_EQ(Boosters::IsBoosterOpened(Speed), isSpeedOpen) << text;
        EXPECT_TRUE(Boosters::IsBoosterOpened(Magneto) && Boosters::IsBoosterOpened(SuperSpeedUp)) << text;
    }
}

TEST(Boosters, UpgradesSelectTheNextRecordAndStopAtTheLast) {
    const BoosterContainer& speed = BoosterContainer::LoadFromResources(Speed);
    Boosters::UpgradeBooster(Speed);
    // Addresses are compared, so the current characteristics must be the container's own record,
    // not an equal copy.
    EXPECT_EQ(&GetCurrentBoosterCharacteristics(Speed), &speed.GetCharacteristics(1));
    while (!Boosters::IsBoosterLevelMax(Speed)) Boosters::UpgradeBooster(Speed);
    // Reaching the last level scores once; the upgrades on the way add nothing.
    EXPECT_EQ(RateUsController::rateUsScore(), 1);

    // A stored index beyond the last record is brought down to the last one when read.
    Prefs().SetInt("_BOOSTER_LEVEL_INDEX_Speed", 99);
    EXPECT_EQ(Boosters::GetBoosterLevelIndex(Speed), speed.GetMaxLevelIndex());
    EXPECT_FALSE(Boosters::IsAllBoostersLevelMax());
}

TEST(Boosters, AReturningPlayerIsMigratedOnce) {
    Boosters::SetBoosterCount(Killer, 7);
    Boosters::SetBoosterCount(EnemyRadar, 2);
    // Killers turn into radars, 7 + 2 = 9, and Speed rises to index 2. The second call must change
    // nothing.
    Boosters::MigrateReturningPlayer();
    Boosters::MigrateReturningPlayer();
    EXPECT_EQ(Boosters::GetBoostersCount(EnemyRadar), 9);
    EXPECT_EQ(Boosters::GetBoosterLevelIndex(Speed), 2);
    EXPECT_EQ(Boosters::GetBoosterLevelIndex(Clone), 0);
}

TEST(Boosters, EveryKindHasItsLevelsAndRows) {
    // Indexed by the enum's numeric value, so reordering the kinds or adding one means changing
    // this list as well.
    const size_t rows[] = {3, 3, 4, 2, 3, 2, 4, 2, 0, 4, 3, 2, 4, 3};
    const auto& icons = BoostersCharacteristicsIconsBase::LoadFromResources();
    for (const BoosterType type : Boosters::boostersTypes()) {
        EXPECT_EQ(BoosterContainer::LoadFromResources(type).booster, type);
        EXPECT_EQ(GetCurrentBoosterCharacteristics(type).GetCharacteristicsViewParameters(icons).size(),
                  rows[static_cast<int>(type)]);
    }
    for (const BoosterType type : Boosters::actionBoostersTypes())
        EXPECT_GE(Boosters::GetBoosterMaxLevelIndex(type), 4);
}

}  // namespace
}  // namespace nebrix
