/*
 * Checks how the skins database loads and repairs saved values, unlocks and upgrades skins, and
 * converts old levels. The tests write preferences, currencies or fields directly, call one
 * operation and read the result back. They rely on Skins returning the same database at each call,
 * so that a change made through one call is seen by the next.
 */
#include "game/skins/skins_data_base.h"

#include <gmock/gmock.h>

#include "game/boosters/boosters_controller.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;
using testing::ElementsAre;

constexpr int kElectricity = 1;
constexpr int kFire = 9;

SkinsDataBase& Skins() {
    return SkinsDataBase::LoadFromResources();
}

TEST(Skins, ASkinOfTheOlderSaveIsStoredAtOnce) {
    Prefs().SetInt("Fire", 1);
    Skins().LoadData();
    // Changes just the value in memory, so the second load has to bring Opened back from the
    // preferences.
    Skins().skin(kFire).skinType = SkinType::Stars;
    Skins().LoadData();
    EXPECT_EQ(Skins().skin(kFire).skinType, SkinType::Opened);
    EXPECT_EQ(Skins().GetOpenedCount(), 2);
}

TEST(Skins, StoredValuesOutOfRangeAreMadeSafe) {
    for (const auto& [key, value] :
         {std::pair{"DataSkins", 1}, {"selected", 77}, {"Level0", 99}, {"Level1", -3}, {"Opened1", 9}}) {
        Prefs().SetInt(key, value);
    }
    // The selection 77 falls back to 0, level 99 is cut to the maximum, level -3 is raised to 0,
    // and the unknown type 9 leaves the skin at Stars.
    Skins().LoadData();
    EXPECT_EQ(Skins().selectedSkin, 0);
    EXPECT_EQ(Skins().skin(0).level, Skins().skin(0).maxLevel());
    EXPECT_EQ(Skins().skin(1).level, 0);
    EXPECT_EQ(Skins().skin(1).skinType, SkinType::Stars);
}

TEST(Skins, StarsPutASkinUpForSale) {
    // Adds exactly the required number, so reaching the threshold is enough and it need not be
    // passed.
    Stars::global().Add(Skins().skin(kElectricity).starsToUnlock);
    Skins().CheckStarsToUnlockSkins();
    EXPECT_EQ(Prefs().GetInt("Opened1"), static_cast<int>(SkinType::Buy));
    EXPECT_THAT(OpenedContentStack::unlocks().skins, ElementsAre(kElectricity));
    EXPECT_TRUE(SkinsHintsPrefs::LoadCardHintActive(kElectricity) && SkinsHintsPrefs::LoadNewSkinActive());
}

TEST(Skins, ShownLevelsStartAgainAtTheEvolution) {
    BaseSkin& skin = Skins().skin(0);
    skin.showedEvolvedLevel = 1;
    std::string shown;
    // The count restarts at the sixth reading, where 5/6 is followed by 1/3. The last two readings
    // are equal because NextLevel does not go beyond the top level.
    for (int step = 0; step < 9; ++step, skin.NextLevel())
        shown += fmt::format("{}/{} ", skin.GetShowedLevel(), skin.GetMaxShowedLevel());
    EXPECT_EQ(shown, "1/6 2/6 3/6 4/6 5/6 1/3 2/3 3/3 3/3 ");
    EXPECT_EQ(RateUsController::rateUsScore(), 1);
}

TEST(Skins, AnUpgradeNeedsEveryCurrencyOfThePresentLevel) {
    BaseSkin& skin = Skins().skin(0);
    skin.level = skin.GetEvolveLevelId() - 1;
    // The exact price is enough, while being one short in either currency is refused.
    for (const auto& [coinsShort, gemsShort] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
        Money::softMoney().SetAmount(skin.currentLevel().zintsToNextLevel - coinsShort);
        Money::hardMoney().SetAmount(skin.currentLevel().hardToNextLevel - gemsShort);
        EXPECT_EQ(skin.IsHaveMoneyForUpgrade(), coinsShort + gemsShort == 0);
    }
}

TEST(Skins, LegacyLevelsKeepTheirSpeedButStayPlain) {
    Skins().OpenSkinWithLevel(kElectricity);
    Skins().skin(kElectricity).level = 9;
    Skins().skin(0).level = 3;
    Skins().UpgradeSkinsFromLegacy();
    // A repeated conversion must change nothing, or levels would drop further each time it ran.
    Skins().UpgradeSkinsFromLegacy();
    EXPECT_EQ(Skins().skin(0).level, 2);
    EXPECT_EQ(Skins().skin(kElectricity).level, Skins().skin(kElectricity).GetEvolveLevelId() - 1);
}

TEST(Skins, TheSelectedSkinBoostsTheMatchWithinTheSpeedLimit) {
    for (int id = 0; id < Skins().skinsCount(); ++id) {
        Skins().OpenSkinWithLevel(id);
        Skins().OpenSkin(id);
        // The boosts are reset after the skin has changed, so that they are taken from this skin
        // and not from the one before.
        BoostersController::ResetActiveSkinBoosts();
        const SkinLevel& top = Skins().skin(id).levelData.back();
        // The skin's time is a percentage: 20 would give a factor of 1.2.
        EXPECT_FLOAT_EQ(BoostersController::Time(), 1 + top.time / 100);
        EXPECT_LT(top.speed, ApplicationController::settingsContainer().globalSpeedLimit);
        EXPECT_TRUE(engine::Localization::HasTerm(Skins().skin(id).GetSkinNameTerm()));
    }
}

}  // namespace
}  // namespace nebrix
