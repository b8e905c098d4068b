#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "game/boosters/boosters_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/products/buy_handler.h"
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

}  // namespace
}  // namespace nebrix
