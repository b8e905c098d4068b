#include "game/services/shop/pieces/noads.h"

#include <gtest/gtest.h>

#include "game/services/ads/game_ads.h"
#include "support/harness.h"

namespace nebrix {
namespace {

// The call to freedom from advertisements on a location's card plays until the player has it, and a card that makes
// no such call plays always.
TEST(Noads, LeavesOutItsSegmentOnceThePlayerIsFreeOfAdvertisements) {
    const Noads& marked = harness::Spawn("{Noads: {location: Dino}}").Require<Noads>();
    const Noads& unmarked = harness::Spawn("{Noads: {isNoAds: false}}").Require<Noads>();
    EXPECT_EQ(marked.location(), Locations::Dino);
    EXPECT_TRUE(marked.CheckAnimationSegment());
    GameADS::BuyNoADS();
    EXPECT_FALSE(marked.CheckAnimationSegment());
    EXPECT_TRUE(unmarked.CheckAnimationSegment());
}

}  // namespace
}  // namespace nebrix
