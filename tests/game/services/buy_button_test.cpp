#include "game/services/shop/products/buy_button.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "game/economy/currencies/money.h"
#include "platform/desktop/sheet.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using platform::desktop::Sheet;

void Confirm() {
    Sheet* sheet = engine::World::Find<Sheet>();
    ASSERT_TRUE(sheet);
    sheet->Accept();
    harness::RunFrames(3);
}

// The screen that began a purchase may be gone by the time the store completes it: the player has paid all the same.
TEST(BuyButton, GrantsACompletedPurchaseOnceEvenWhenItsButtonIsGone) {
    harness::Spawn("use: top_bar/bar");
    engine::Node& button = harness::Spawn("{use: shop/buy_button, with: {product: GemsSmall}}");
    harness::RunFrames(1);
    const int gems = Money::hardMoney().count();
    button.Require<engine::Button>().Click();
    harness::RunFrames(2);
    button.Destroy();
    harness::RunFrames(1);
    Confirm();
    EXPECT_EQ(Money::hardMoney().count(), gems + 20);
    harness::RunFrames(10);
    EXPECT_EQ(Money::hardMoney().count(), gems + 20);
}

}  // namespace
}  // namespace nebrix
