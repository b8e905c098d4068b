/*
 * Shows rewards as popups, claims them and checks what reaches the purse, the boosters, the skins
 * and the top bar. The fixture loads the story, booster and skin data and then spawns the overlay
 * and the bar that the popups work with. A reward comes either from a short link such as "150
 * coins" or from a named template. Claiming pays through the popup, and simulated time then lets
 * it close and lets the next one of a pack appear.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/economy/rewards/kinds/bonus_gift.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/economy/rewards/reward_link.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "platform/preferences.h"
#include "support/story.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using engine::World;

class Rewards : public testing::Test {
protected:
    void SetUp() override {
        harness::LoadStory();
        BoostersController::LoadBoostersData(true);
        App::skinsData().LoadData();
        // The popups need the overlay canvas and the bar the counters, so both exist before a test
        // shows a reward.
        App::overlayCanvas =
            harness::Spawn("{name: Overlay, Canvas: {}, SetCanvasObject: {}, SetCanvasObject#ui: {isUiCanvas: true}}");
        harness::Spawn("use: top_bar/bar");
        App::topBar->SetStaticState(TopBarState::SoftMoney | TopBarState::HardMoney, false);
    }

    // Turns a link into a reward. The link has to be valid, since the parse result is used without
    // a check.
    static const BaseBonus& Reward(std::string_view link) { return RewardLink::Parse(link)->ToTemplate().prototype(); }
    static const BaseBonus& Named(std::string_view path) { return engine::Template<BaseBonus>(path).prototype(); }
    static std::string TextOf(std::string_view path) {
        return World::scene().Find(path)->Require<engine::Label>().text();
    }

    // Claims the popup found last and runs long enough for it to close, so that a following piece
    // of a pack is on screen for the next claim.
    static void Claim() {
        World::FindAll<BonusPopup>().back()->GetBonus();
        harness::RunSeconds(0.6f);
    }
};

TEST_F(Rewards, TheTopBarCountsUpAfterThePopupIsGoneAndASecondClaimPaysNothing) {
    Money::softMoney().SetAmount(5);
    BonusPopup* popup = Reward("150 coins").ShowBonusPopup(true);
    EXPECT_EQ(TextOf("Face/Coins/Amount"), "x150");
    popup->GetBonus();
    // The second claim comes while the popup is still closing and must not pay again: 5 and 150
    // make 155, not 305.
    popup->GetBonus();
    EXPECT_EQ(Money::softMoney().count(), 155);
    // The purse is paid at once, but the bar still shows the old amount and catches up while time
    // runs.
    EXPECT_EQ(TextOf("Bar/Coins/Text"), "5");
    harness::RunSeconds(2);
    EXPECT_EQ(TextOf("Bar/Coins/Text"), "155");
    EXPECT_EQ(World::Find<BonusPopup>(), nullptr);
}

TEST_F(Rewards, CoinsOnAFullPurseLeaveItAndItsCounterAtTheTop) {
    // Adding to the largest int would overflow, so the purse has to stay where it is. The search
    // for a minus sign catches a counter that wraps around on its way.
    Money::softMoney().SetAmount(std::numeric_limits<int>::max());
    Reward("150 coins").ShowBonusPopup(true)->GetBonus();
    harness::RunSeconds(2);
    EXPECT_EQ(Money::softMoney().count(), std::numeric_limits<int>::max());
    EXPECT_EQ(TextOf("Bar/Coins/Text").find('-'), std::string::npos) << TextOf("Bar/Coins/Text");
}

TEST_F(Rewards, APackShowsOnePopupAtATimeAndHoldsTheBackKeyUntilTheLast) {
    const int gems = Money::hardMoney().count();
    Named("rewards/gift_medium").ShowBonusPopup(true);
    Claim();
    // A piece is paid when its own popup is claimed: after the first of three the gems have not
    // arrived yet, and the back key stays muted until the third.
    EXPECT_EQ(Money::hardMoney().count(), gems);
    EXPECT_TRUE(App::backButton().isMuted());
    Claim();
    Claim();
    EXPECT_EQ(Money::hardMoney().count(), gems + 2);
    EXPECT_EQ(BoostersController::GetBoostersCount(BoosterType::Magneto), 2);
    EXPECT_EQ(World::Find<BonusPopup>(), nullptr);
    EXPECT_FALSE(App::backButton().isMuted());
}

// A game that ends between a pack's popups leaves the rest to the next start, at the amounts that the pack promised
// whatever the reward multiplier has become since; an older save's base amounts are scaled as that save's game did.
TEST_F(Rewards, APackCutShortShowsTheRestAtTheNextStartAsPromised) {
    // Stands for a new start: the open popups are destroyed, a frame lets that take effect, and
    // the difficulty is changed before the unclaimed pieces are shown.
    const auto nextStart = [](int difficultyLevel) {
        for (BonusPopup* popup : World::FindAll<BonusPopup>()) popup->node().Destroy();
        harness::RunFrames(1);
        GameDifficulty::TestToolsSetDifficultyLevel(difficultyLevel);
        BonusGift::ShowUnclaimed();
    };
    const auto boosters = [](BoosterType type) { return BoostersController::GetBoostersCount(type); };
    const int gems = Money::hardMoney().count();
    const int magnets = boosters(BoosterType::Magneto);
    const int frost = boosters(BoosterType::Freeze);
    GameDifficulty::TestToolsSetDifficultyLevel(0);
    Named("rewards/gift_large").ShowBonusPopup(true);
    Claim();
    // One of four pieces was claimed at difficulty 0, and the other three are claimed at 8. Their
    // amounts must stay those of level 0, and one more start must find nothing left.
    nextStart(8);
    for (int piece = 0; piece < 3; ++piece) Claim();
    EXPECT_EQ(Money::hardMoney().count(), gems + 5);
    EXPECT_EQ(boosters(BoosterType::Magneto), magnets + 3);
    EXPECT_EQ(boosters(BoosterType::Freeze), frost + 3);
    nextStart(8);
    EXPECT_EQ(World::Find<BonusPopup>(), nullptr);

    // Base amounts are scaled at difficulty 8, which turns 500 coins into 900 and 2 magnets into
    // 4. The restart between the two claims must neither lose the second piece nor scale it again.
    platform::Prefs().SetString("UnclaimedPackPieces", "500 coins;2 Magneto");
    nextStart(8);
    const int coins = Money::softMoney().count();
    Claim();
    nextStart(8);
    Claim();
    EXPECT_EQ(Money::softMoney().count(), coins + 900);
    EXPECT_EQ(boosters(BoosterType::Magneto), magnets + 3 + 4);
    nextStart(8);
    EXPECT_EQ(World::Find<BonusPopup>(), nullptr);
}

TEST_F(Rewards, OnlySmallSumsOfMoneyOfferAMultipliedClaimAndOnlyAfterTheFirstSpin) {
    // Looks within the popup that was just shown, since those of earlier links are still open.
    const auto offers = [](std::string_view link) {
        return Reward(link).ShowBonusPopup(false)->node().Find("ClaimMultiplied")->IsActive();
    };
    // Even a sum that is small enough gets no offer before the first spin.
    EXPECT_FALSE(offers("100 coins"));
    platform::Prefs().SetBool(PlayerPrefsController::IsFirstSpined, true);
    // For coins the border lies between 4999 and 5000. Boosters and energy get no offer, however
    // small the amount.
    for (const char* link : {"100 coins", "4999 coins", "2 gems"}) EXPECT_TRUE(offers(link)) << link;
    for (const char* link : {"5000 coins", "31 gems", "1 Magneto", "1 energy"}) EXPECT_FALSE(offers(link)) << link;
}

TEST_F(Rewards, AMultiplierRowHoldsStrictlyAboveItsStart) {
    const auto& table = BonusAddMultipliersDataContainer::LoadFromResources();
    EXPECT_EQ(table.TryGetSoftMoneyMultiplier(-1), std::nullopt);
    EXPECT_EQ(table.TryGetSoftMoneyMultiplier(0), 1);
    // An amount equal to a row's start still belongs to the row before it: 200 gives 3, and 201 is
    // the first to give 2. Amounts below zero or past the last row have no multiplier.
    EXPECT_EQ(table.TryGetSoftMoneyMultiplier(200), 3);
    EXPECT_EQ(table.TryGetSoftMoneyMultiplier(201), 2);
    EXPECT_EQ(table.TryGetSoftMoneyMultiplier(5001), std::nullopt);

    const int before = Money::hardMoney().count();
    // Eleven gems pay 16, so the factor need not be whole, but the payment is.
    RewardLink{"gems", 11}.ToTemplate().Instantiate(*App::overlayCanvas).GetMulitipliedBonus();
    EXPECT_EQ(Money::hardMoney().count(), before + 16);
}

TEST_F(Rewards, CoinsGrowInHundredsWithSkinsAndRoundUpToFifties) {
    // Each opened skin adds a hundred coins, so three turn 750 into 1050.
    EXPECT_EQ(BonusExtension::GetNewBonusValue(750, 0), 750);
    EXPECT_EQ(BonusExtension::GetNewBonusValue(750, 3), 1050);
    auto& coins = dynamic_cast<BonusAddZints&>(RewardLink{"coins", 120}.ToTemplate().Instantiate(*App::overlayCanvas));
    // 120 times 1.1 is 132, which is raised to the next fifty, 150.
    BonusExtension::ChangeBonusValue(&coins, 0, 1.1f);
    EXPECT_EQ(coins.amount(), 150);
    EXPECT_EQ(coins.GetCountByOpenedSkinsCount(3, 9), 400) << "4.5 hundreds round to the even neighbour";
}

TEST_F(Rewards, UnlockRewardsOpenTheirContentAndLeaveTheRoulette) {
    const BaseBonus& location = Named("rewards/location");
    // Both roulette lists hold the location twice. Claiming it takes one entry out of the first
    // list and empties the second.
    App::bonusTypes = App::bonusFullList = {&location, &location};
    for (const char* path : {"rewards/location", "rewards/skin", "rewards/skin_level"}) {
        Named(path).ShowBonusPopup(false);
        Claim();
    }
    EXPECT_TRUE(MapsDataBase::GetMap(1).isOpen.value());
    EXPECT_EQ(App::skinsData().skin(1).skinType, SkinType::Opened);
    EXPECT_EQ(App::skinsData().skin(0).level, 1);
    EXPECT_EQ(App::bonusTypes.size(), 1);
    EXPECT_TRUE(App::bonusFullList.empty());
}

TEST_F(Rewards, UnlocksAreAnnouncedBoostersFirstAndLatestFirst) {
    // Opened in the order skin, location and two boosters. The boosters are shown first, the later
    // one leading, then the location and last the skin.
    OpenedContentStack::OnSkinOpened(2);
    OpenedContentStack::OnLocationOpened(1);
    OpenedContentStack::OnBoosterOpened(BoosterType::Freeze);
    OpenedContentStack::OnBoosterOpened(BoosterType::Vampire);
    bool isDone = false;
    OpenedContentStack::Show([&] { isDone = true; });
    for (const char* name : {"Vampire", "Freeze", "Town", "Acid"}) {
        // The callback may not run while an announcement is still open; it comes with the closing
        // of the last one.
        ASSERT_FALSE(isDone);
        engine::Button& close = *World::Find<engine::Button>();
        // The name stands beside the button's parent, so the search starts two levels above the
        // button.
        EXPECT_EQ(close.node().parent()->parent()->Find("Amount")->Require<engine::Label>().text(), name);
        close.Click();
    }
    EXPECT_TRUE(isDone);
}

}  // namespace

}  // namespace nebrix
