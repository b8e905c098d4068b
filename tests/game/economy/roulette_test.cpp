/*
 * Checks the roulette's strip of cards, held in the shared bonusFullList, after GetBonusInfo fills
 * it and after ChangeUselessBonuses revises it. Skin level and location cards are counted apart
 * from the rest, because they lose their use once the skin or map is owned.
 */
#include "game/core/containers/bonus_container.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/kinds/unlock_bonuses.h"
#include "game/economy/roulette/roulette_controller.h"
#include "game/skins/skins_data_base.h"
#include "support/harness.h"
#include "support/story.h"

namespace nebrix {
namespace {

using App = ApplicationController;

bool CanBeWonOnce(const BaseBonus* card) {
    return dynamic_cast<const BonusAddSkinLevel*>(card) || dynamic_cast<const BonusAddSkinLocation*>(card);
}

TEST(Roulette, EveryDrawLeavesAStripLongEnoughToSpin) {
    harness::LoadStory();
    for (BaseSkin& skin : App::skinsData().data) skin.skinType = SkinType::Opened;
    for (int draw = 0; draw < 50; ++draw) {
        RouletteController::GetBonusInfo();
        // Checked after each of 50 draws, so one short strip stops the test.
        ASSERT_GE(std::ranges::count_if(App::bonusFullList, std::not_fn(CanBeWonOnce)), 27);
    }
}

TEST(Roulette, CardsThatBecameUselessAreReplacedWithinTheirTier) {
    // The YAML anchor gives the other lists the same empty sequence, so only the blue and violet
    // tiers hold cards.
    harness::AddDataFile("catalogues/BonusContainer", R"(
type: BonusContainer
blueCards: [{use: rewards/skin_level, with: {skin: 0}}, {use: rewards/skin_level, with: {skin: 5}}, 5 coins]
blueCardsGetChance: [100, 100, 0]
violetCards: [{use: rewards/location, with: {slot: 0}}, {use: rewards/location, with: {slot: 3}}, 5 gems]
violetCardsGetChance: [100, 100]
deepBlueCards: &none []
deepBlueCardsGetChance: *none
lightVioletCards: *none
lightVioletCardsGetChance: *none
specialOfferLevels: *none
specialOfferNoAdsLevels: *none
instaLevels: *none
)");
    harness::LoadStory();
    RouletteController::GetBonusInfo();
    EXPECT_EQ(std::ranges::count_if(App::bonusFullList, CanBeWonOnce), 3 + 1);

    App::skinsData().skin(0).level = 2;
    MapsDataBase::OpenMap(3);
    RouletteController::ChangeUselessBonuses();
    // Pointers are compared, so only this very coin card counts as the blue replacement, not
    // another reward of equal worth.
    EXPECT_EQ(std::ranges::count(App::bonusFullList, &*App::bonusContainer().blueCards[2]), 6);
    EXPECT_EQ(std::ranges::count(App::bonusFullList, &*App::bonusContainer().violetCards[2]), 2);
}

}  // namespace
}  // namespace nebrix
