/*
 * Runs the match HUD without a match and checks two of its displays, the coin counter and the
 * ability icon. The fixture builds a persistent top bar and the HUD, and the tests then act
 * through broadcasts, prefab instances and direct calls. Timing is part of each check, so the
 * simulated seconds between steps matter.
 */
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/controls/filtered_text_label.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/economy/currencies/money.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/hud/coins/additional_zint_control.h"
#include "game/hud/game_action_ui.h"
#include "game/skins/abilities/skin_ability.h"
#include "game/skins/skins_data_base.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using harness::RunSeconds;

class HudTest : public testing::Test {
protected:
    // The hud member is initialised before this body runs, so the HUD already exists when the bar
    // is added and AwakeActor is called.
    HudTest() {
        engine::Template<>("top_bar/bar").Instantiate(engine::World::persistent());
        hud.abilityActivationUI->AwakeActor();
        harness::RunFrames();
    }

    engine::Label& coinCounter() const { return hud.additionalZints->Find("Count")->Require<engine::Label>(); }

    void PickUp(int coins) const {
        // The amount travels through a static field, so it has to be set before the prefab is
        // instantiated.
        LocalInformation::tempAdditionalZints = coins;
        App::prefabs().additionalZint.Instantiate(hud.node()).Require<AdditionalZintControl>().counterLabel =
            coinCounter();
    }

    GameActionUI& hud = engine::Template<GameActionUI>("hud/game_action_ui").Instantiate();
};

TEST_F(HudTest, CoinsArePaidOnceASecondAfterTheMatchEvenWithAddedTime) {
    const int before = Money::softMoney().count();
    PickUp(3);
    // A pickup of 0 still counts as one coin, so the counter shows 3 + 1 = 4.
    PickUp(0);
    RunSeconds(2);
    EXPECT_EQ(coinCounter().text(), "4");
    EXPECT_EQ(coinCounter().node().Require<FilteredTextLabel>().text(), "x 4");

    Messenger::Broadcast(GameEventsBoosters::ADD_TIME);
    PickUp(2);
    // With the time scale at 0 the payout must run on unscaled time. Nothing is paid after 0.9
    // seconds, and later the whole 4 + 2 = 6 arrives once.
    engine::Time::SetScale(0);
    Messenger::Broadcast(GameEvents::FinishAdditionalZints);
    RunSeconds(0.9f);
    EXPECT_EQ(Money::softMoney().count(), before);
    RunSeconds(3);
    EXPECT_EQ(Money::softMoney().count(), before + 6);
    EXPECT_EQ(coinCounter().text(), "0");
}

TEST_F(HudTest, AFrequentAbilityLightsItsIconEachTimeButIsAnnouncedOnceAMatch) {
    struct : ISkinAbility {
        RarityType rarity() const override { return RarityType::Frequent; }
    } ability;
    AbilityActivationUI& display = *hud.abilityActivationUI;
    engine::Node& message = *display.node().Find("Message");
    const auto& lit = display.node().Find("Lit")->Require<engine::CanvasGroup>();
    EXPECT_FALSE(lit.node().IsActive());

    BaseSkin& skin = App::skinsData().currentSkin();
    skin.levelData.at(skin.level).isHaveAbility = true;
    display.ResetView();
    for (const bool isAnnounced : {true, false}) {
        display.OnAbilityActivated(ability, false);
        RunSeconds(0.5f);
        EXPECT_EQ(lit.alpha(), 1);
        EXPECT_EQ(message.IsActive(), isAnnounced);
        RunSeconds(2);
        EXPECT_EQ(lit.alpha(), 0);
        // Hidden by hand, so that an active message in the second pass could only come from a new
        // announcement.
        message.SetActive(false);
    }
}

}  // namespace
}  // namespace nebrix
