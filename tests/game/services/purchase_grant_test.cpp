#include "game/services/shop/products/purchase_grant.h"

#include <gtest/gtest.h>

namespace nebrix {
namespace {

// A grant is stored as text and must come back as it went, whatever it holds; text that is not one is no grant.
TEST(PurchaseGrant, ComesBackFromItsTextAsItWasAndRefusesDamagedText) {
    const PurchaseGrant grants[] = {
        {},
        {.gems = 20},
        {.gems = 25, .content = {"Dino", "NoAds"}},
        {.boosters = {{BoosterType::Autoplay, 10}, {BoosterType::Clone, 10}}},
        {.boosters = {{BoosterType::Autoplay, 10}, {BoosterType::Clone, 10}}, .unlocked = {BoosterType::Clone}},
        {.coins = 25000, .content = {"VIP", "Frost"}, .maxEnergyBefore = 5},
        {.coins = 25000, .content = {"VIP"}, .maxEnergyBefore = 5, .skinLevels = {{"Frost", 4}}},
    };
    for (const PurchaseGrant& grant : grants) {
        EXPECT_EQ(PurchaseGrant::Parse(grant.ToText()), grant) << grant.ToText();
    }
    for (const std::string_view damaged : {"", "gems=x", "gems=1;price=2", "boosters=Autoplay", "boosters=Nothing:1",
                                           "unlocked=Nothing", "skinLevels=Frost", "skinLevels=Frost:x"}) {
        EXPECT_FALSE(PurchaseGrant::Parse(damaged)) << damaged;
    }
}

// What a purchase of an earlier version noted reads as it did, with no skin raised.
TEST(PurchaseGrant, AnOlderTextReadsAsItDid) {
    EXPECT_EQ(PurchaseGrant::Parse("gems=0;coins=25000;content=VIP;boosters=;maxEnergyBefore=5"),
              (PurchaseGrant{.coins = 25000, .content = {"VIP"}, .maxEnergyBefore = 5}));
}

}  // namespace
}  // namespace nebrix
