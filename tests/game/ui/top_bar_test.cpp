/*
 * Drives the top bar through its lasting and temporary states and reads back which cells are
 * active. Time has to run between a change and its check, since states expire and cells switch
 * over frames. The later tests follow the counters, the bounce event and a flying icon to the same
 * cells.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/game_energy.h"
#include "game/ui/top_bar/counters.h"
#include "game/ui/top_bar/move_money_to_top_bar.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using harness::RunSeconds;

// The bar is put in the persistent world, so it survives the scene load in one of the tests, and
// is reached through ApplicationController as the game reaches it.
class TopBarTest : public testing::Test {
protected:
    TopBarTest() { engine::Template<>("top_bar/bar").Instantiate(engine::World::persistent()); }

    static TopBarView& bar() { return *ApplicationController::topBar; }

    // Lists the active cells in child order, each followed by a space; an empty string means that
    // none shows.
    static std::string CellsAfter(float seconds) {
        RunSeconds(seconds);
        std::string names;
        for (const engine::Node* cell : bar().node().children()) names += cell->IsActive() ? cell->name() + " " : "";
        return names;
    }
};

TEST(MoneyFormat, ShortensMillionsWithHalvesToEven) {
    // Shortening starts at one million. Ties go to the even digit: 1.25 becomes 1.2 and 1.35
    // becomes 1.4.
    const std::pair<int, const char*> cases[] = {
        {999'999, "999999"}, {1'000'000, "1M"}, {1'250'000, "1.2M"}, {1'350'000, "1.4M"}, {12'345'678, "12.3M"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(FormatMoney(count), text);
}

TEST_F(TopBarTest, ATemporaryStateHoldsBackTheLastingOneAndTheShopButtons) {
    bar().SetStaticState(TopBarState::SoftMoney, true);
    EXPECT_EQ(CellsAfter(0), "Coins ");
    bar().SetTempState(TopBarState::HardMoney, true);
    // This lasting state is set under the temporary one, so it must wait: Gems still shows after 2
    // seconds, and Coins with Stars by 4.
    bar().SetStaticState(TopBarState::SoftMoney | TopBarState::Stars, false);
    EXPECT_EQ(CellsAfter(2), "Gems ");
    EXPECT_FALSE(bar().node().Find("Gems/Plus")->IsActive());
    EXPECT_EQ(CellsAfter(2), "Coins Stars ");
    EXPECT_TRUE(bar().node().Find("Coins/Plus")->IsActive());

    bar().SetTempState(TopBarState::HardMoney, false);
    // Hiding waits for the temporary state too. Once that ends the bar is empty and doesn't return
    // to Coins and Stars.
    bar().TempHide();
    EXPECT_EQ(CellsAfter(1), "Gems ");
    EXPECT_EQ(CellsAfter(3), "");
}

TEST_F(TopBarTest, TheLastChangeWinsAndEnergyShowsOnlyWhereItApplies) {
    bar().SetStaticState(TopBarState::SoftMoney, false);
    bar().SetStaticState(TopBarState::HardMoney, true);
    GameEnergy::BuyUnlimited();
    // No frame runs between these changes, so just the last one counts, and with unlimited energy
    // its cell stays away.
    bar().SetStaticState(TopBarState::Energy, false);
    EXPECT_EQ(CellsAfter(1), "");

    // Unlimited energy taken back brings the cell onto the screen that asked for it, and bought again takes it away.
    bar().SetStaticState(TopBarState::SoftMoney | TopBarState::Energy, false);
    GameEnergy::ConfiscateUnlimited();
    EXPECT_EQ(CellsAfter(1), "Coins Energy ");
    GameEnergy::BuyUnlimited();
    EXPECT_EQ(CellsAfter(1), "Coins ");
}

TEST_F(TopBarTest, CountersFollowTheBalanceAndStillHearTheBusAfterASceneLoad) {
    bar().SetStaticState(TopBarState::SoftMoney, false);
    // The scene is loaded by the number that begins its file name.
    harness::AddDataFile("scenes/90_Empty", "{}");
    engine::Scenes::Load(90);
    RunSeconds(0.1f);

    Money::softMoney().SetAmount(2'500'000);
    EXPECT_EQ(bar().node().Find("Coins/Text")->Require<engine::Label>().text(), "2.5M");
    Messenger::Broadcast(GameEvents::BounceZints);
    RunSeconds(0.2f);
    EXPECT_NEAR(bar().node().Find("Coins")->localScale().x, 1.15f, 0.01f);
}

TEST_F(TopBarTest, AnIconFliesToItsCell) {
    bar().SetStaticState(TopBarState::SoftMoney | TopBarState::HardMoney, false);
    engine::Node& screen = harness::Spawn("Canvas: {}");
    const engine::Ref icon = ApplicationController::prefabs().gem.Instantiate(screen).Require<MoveMoneyToTopBar>();
    engine::Vec3 arrival;
    // The position is taken as the icon is destroyed, because its node can't be asked once the run
    // is over.
    icon->SetOnDestroy([&] { arrival = icon->node().position(); });
    icon->Show();
    RunSeconds(2);
    EXPECT_FALSE(icon);
    EXPECT_LT(glm::distance(arrival, bar().node().Find("Gems/Icon")->position()), 30);
}

}  // namespace
}  // namespace nebrix
