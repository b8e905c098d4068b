#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/products/buy_handler.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/skins/skins_data_base.h"
#include "support/story.h"

namespace nebrix {
namespace {

struct Ownership {
    const char* name;
    /// How the player came by some of the pass's content before buying it.
    std::function<void()> before;
    /// The daily gems of the pass above those that it always gives, and the gems that its purchase gave at once.
    int dailyCompensation;
    int gemsAtOnce;
};

class PassBoughtAfter : public testing::TestWithParam<Ownership> {};

// Only content bought by itself is worth daily gems; what the player has another way the pass gives again, and freedom
// from advertisements already had turns into its five gems.
TEST_P(PassBoughtAfter, PaysDailyGemsForWhatWasBoughtByItself) {
    const Ownership& ownership = GetParam();
    harness::LoadStory();
    ownership.before();
    const int gems = Money::hardMoney().count();
    const VIPPackageHandler& package = VIPPackageHandler::Instance();
    const int shown = package.LoadPurchasedPackData().everyDayHardZintsCount;
    ASSERT_TRUE(BuyHandler::Named("VIP").Purchase(true));
    const int daily = VIPPackageParameters::LoadFromResources().data.everyDayHardZintsCount;
    EXPECT_EQ(package.LoadPurchasedPackData().everyDayHardZintsCount, daily + ownership.dailyCompensation);
    EXPECT_EQ(shown, daily + ownership.dailyCompensation) << "the promo showed another count than the purchase gave";
    EXPECT_EQ(Money::hardMoney().count() - gems, ownership.gemsAtOnce);
    EXPECT_TRUE(GameADS::isNoAds());
    EXPECT_TRUE(MapsDataBase::GetMap(Locations::Dino).isOpen.value());
    EXPECT_EQ(ApplicationController::skinsData().skin(VIPPackageHandler::skinId).skinType, SkinType::Opened);
}

void Buy(const char* product) {
    BuyHandler::Named(product).Purchase(true);
}

INSTANTIATE_TEST_SUITE_P(
    VIPPackage, PassBoughtAfter,
    testing::Values(Ownership{"Nothing", [] {}, 0, 0}, Ownership{"NoAdsFromAPack", [] { Buy("FirePack"); }, 0, 5},
                    Ownership{"NoAdsBought", [] { Buy("NoAds"); }, 1, 0},
                    Ownership{"FrostOpenedByPlay",
                              [] {
                                  ApplicationController::skinsData().skin(VIPPackageHandler::skinId).skinType =
                                      SkinType::Opened;
                              },
                              0, 0},
                    Ownership{"FrostBought", [] { Buy("Frost"); }, 2, 0},
                    Ownership{"DinoFromItsPack", [] { Buy("DinoPack"); }, 0, 5},
                    Ownership{"AllBought",
                              [] {
                                  Buy("NoAds");
                                  Buy("Frost");
                                  Buy("Dino");
                              },
                              5, 0}),
    [](const testing::TestParamInfo<Ownership>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nebrix
