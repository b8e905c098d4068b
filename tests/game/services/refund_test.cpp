#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/state/application_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/products/buy_handler.h"
#include "game/services/shop/products/purchase_grant.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"
#include "support/story.h"

namespace nebrix {
namespace {

struct SharedContent {
    const char* first;
    const char* second;
    /// Products, or the names of kinds of booster, that both give.
    std::vector<std::string> shared;
    bool areBoosters = false;
};

class TwoPurchases : public testing::TestWithParam<std::tuple<SharedContent, bool>> {};

bool Has(const SharedContent& products, const std::string& item) {
    if (!products.areBoosters) return BuyHandler::Named(item).IsOwned();
    return BoostersController::IsBoosterOpened(*engine::ParseEnum<BoosterType>(item));
}

void Refund(const char* product) {
    BuyHandler::Refund(BuyHandler::Named(product).productId());
}

// Two purchases that give the same content, each through its own product, hold it between them: the store may take
// them back in either order, and only the last refund takes the content.
TEST_P(TwoPurchases, HoldWhatTheyShareUntilTheLastIsTakenBack) {
    const auto& [products, isSecondTakenBackFirst] = GetParam();
    harness::LoadStory();
    BoostersController::LoadBoostersData(false);
    ASSERT_TRUE(BuyHandler::Named(products.first).Purchase(true));
    ASSERT_TRUE(BuyHandler::Named(products.second).Purchase(true));
    const auto [earlier, later] = isSecondTakenBackFirst ? std::pair(products.second, products.first)
                                                         : std::pair(products.first, products.second);
    Refund(earlier);
    for (const std::string& item : products.shared) EXPECT_TRUE(Has(products, item)) << item << " after " << earlier;
    Refund(later);
    for (const std::string& item : products.shared) EXPECT_FALSE(Has(products, item)) << item << " after " << later;
}

INSTANTIATE_TEST_SUITE_P(
    Refund, TwoPurchases,
    testing::Combine(
        testing::Values(SharedContent{"StartPack", "StartPackFull", {"Forest", "Nekro", "Blood"}},
                        SharedContent{"DinoPack", "VIP", {"Dino", "NoAds"}}, SharedContent{"VIP", "DinoPack", {"Dino"}},
                        SharedContent{"NoAds", "VIP", {"NoAds"}},
                        SharedContent{"SmallBoostersPack", "LargeBoostersPack", {"Autoplay", "Clone"}, true}),
        testing::Bool()),
    [](const testing::TestParamInfo<TwoPurchases::ParamType>& info) {
        const SharedContent& products = std::get<0>(info.param);
        return std::string(products.first) + "Then" + products.second +
               (std::get<1>(info.param) ? "_SecondTakenBackFirst" : "_FirstTakenBackFirst");
    });

// Bought while a pack gives it, freedom from advertisements turns into gems and holds that freedom too, so that a
// refund of the pack leaves it.
TEST(Refund, NoAdsBoughtWhileAPackGivesItOutlastsThePack) {
    harness::LoadStory();
    ASSERT_TRUE(BuyHandler::Named("DinoPack").Purchase(true));
    EXPECT_FALSE(BuyHandler::Named("NoAds").Purchase(true));
    Refund("DinoPack");
    EXPECT_TRUE(GameADS::isNoAds());
    Refund("NoAds");
    EXPECT_FALSE(GameADS::isNoAds());
}

struct PassHistory {
    const char* name;
    /// Bought in this order, the VIP pass among them.
    std::vector<const char*> purchases;
    const char* refunded;
    /// The pass was bought in an earlier version of the game, which did not note what it compensated for.
    bool isOlderSave;
    /// The daily gems of the pass after the refund, above those that it always gives.
    int compensationLeft;
};

class PassCompensation : public testing::TestWithParam<PassHistory> {};

// The pass gives daily gems for content that the player bought by itself. When a refund leaves that content to the pass
// alone, those gems stop; owned besides the pass, or never compensated for, they stay as they were.
TEST_P(PassCompensation, StopsOnlyForContentThatARefundLeavesToThePass) {
    const PassHistory& history = GetParam();
    harness::LoadStory();
    for (const char* product : history.purchases) BuyHandler::Named(product).Purchase(true);
    if (history.isOlderSave) platform::Prefs().DeleteKey("vipPackCompensatedProducts");
    Refund(history.refunded);
    const VIPPackageHandler& package = VIPPackageHandler::Instance();
    ASSERT_TRUE(package.isPurchased());
    EXPECT_EQ(package.LoadPurchasedPackData().everyDayHardZintsCount,
              VIPPackageParameters::LoadFromResources().data.everyDayHardZintsCount + history.compensationLeft);
}

INSTANTIATE_TEST_SUITE_P(Refund, PassCompensation,
                         testing::Values(PassHistory{"PackBefore", {"DinoPack", "VIP"}, "DinoPack", false, 0},
                                         PassHistory{
                                             "FreedomStillBought", {"NoAds", "DinoPack", "VIP"}, "DinoPack", false, 1},
                                         PassHistory{"FreedomBoughtAfter", {"VIP", "NoAds"}, "NoAds", false, 0},
                                         PassHistory{"SkinBefore", {"NoAds", "Frost", "VIP"}, "Frost", false, 1},
                                         PassHistory{"OlderSave", {"NoAds", "Frost", "VIP"}, "Frost", true, 3}),
                         [](const testing::TestParamInfo<PassHistory>& info) { return std::string(info.param.name); });

BaseSkin& Frost() {
    return ApplicationController::skinsData().skin(VIPPackageHandler::skinId);
}

void OpenFrostAt(int level) {
    Frost().skinType = SkinType::Opened;
    Frost().level = level;
}

/// The pass's purchase as an earlier version of the game noted it, before it noted the levels that it raised skins by.
void ForgetRaisedLevels() {
    const std::string& productId = BuyHandler::Named("VIP").productId();
    PurchaseGrant grant = PurchaseLedger::Load(productId).back();
    grant.skinLevels.clear();
    platform::Prefs().SetString("Granted_" + productId, grant.ToText() + "\n");
}

struct FrostHistory {
    const char* name;
    /// How the player came by Frost before the pass.
    std::function<void()> before;
    /// What happened while the pass was held.
    std::function<void()> meanwhile;
    bool isOpenAfter;
    int levelAfter;
};

class FrostUnderThePass : public testing::TestWithParam<FrostHistory> {};

// The pass raises a Frost that the player has to the level before its ability. A refund takes back what the pass gave
// and no more: the levels that it raised the skin by, or the skin that it opened; a bought Frost keeps what its own
// purchase gave.
TEST_P(FrostUnderThePass, ARefundTakesBackWhatThePassGaveOfIt) {
    const FrostHistory& history = GetParam();
    harness::LoadStory();
    history.before();
    ASSERT_TRUE(BuyHandler::Named("VIP").Purchase(true));
    ASSERT_EQ(Frost().level, 4);
    history.meanwhile();
    Refund("VIP");
    EXPECT_EQ(Frost().skinType == SkinType::Opened, history.isOpenAfter);
    EXPECT_EQ(Frost().level, history.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Refund, FrostUnderThePass,
    testing::Values(FrostHistory{"Closed", [] {}, [] {}, false, 0},
                    FrostHistory{"OpenedByPlay", [] { OpenFrostAt(0); }, [] {}, true, 0},
                    FrostHistory{"OpenedByPlayAtLevel2", [] { OpenFrostAt(2); }, [] {}, true, 2},
                    FrostHistory{"OpenedByPlayAndEvolvedSince", [] { OpenFrostAt(0); }, [] { Frost().level = 5; }, true,
                                 1},
                    FrostHistory{"Bought", [] { BuyHandler::Named("Frost").Purchase(true); }, [] {}, true, 4},
                    FrostHistory{"OpenedByPlayUnderAnOlderPass", [] { OpenFrostAt(0); }, ForgetRaisedLevels, true, 4}),
    [](const testing::TestParamInfo<FrostHistory>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nebrix
