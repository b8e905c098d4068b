/*
 * Drives the skins screen through an upgrade, and checks how the menu picks its order of skins and
 * how a stat is written as text.
 */
#include "game/skins/ui/skins_menu.h"

#include <fmt/ranges.h>

#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skin_stat.h"
#include "platform/preferences.h"
#include "support/harness.h"
#include "support/story.h"

namespace nebrix {
namespace {

using App = ApplicationController;

TEST(SkinsMenu, UpgradesTheShownSkinEvenIfTheShopHasOnlyJustGrantedIt) {
    constexpr int kKestrow = 10;
    harness::LoadStory();
    Money::softMoney().SetAmount(1000);
    auto& menu = *harness::Spawn("{Canvas: {}, children: [use: screens/skins]}")
                      .GetInChildren<SkinsMenu>(engine::Search::IncludeInactive);
    menu.Show();
    menu.SelectSkin(kKestrow);
    BaseSkin& shown = App::skinsData().skin(kKestrow);
    // Read before the upgrade, because currentLevel is a different one afterwards.
    const int price = shown.currentLevel().zintsToNextLevel;
    // Opens the skin behind the menu's back, after it was selected, so UpgradeSkin cannot rely on
    // what was true at selection.
    shown.skinType = SkinType::Opened;

    menu.UpgradeSkin();
    EXPECT_EQ(App::skinsData().selectedSkin, kKestrow);
    EXPECT_EQ(shown.level, 1);
    EXPECT_EQ(App::skinsData().skin(0).level, 0);
    EXPECT_EQ(Money::softMoney().count(), 1000 - price);
}

TEST(SkinsMenu, TakesARemoteOrderOnlyIfItNamesEverySkinOnce) {
    AdditionalSettingsContainer& settings = App::settingsContainer();
    // The container is shared, so the old flag is kept here and put back at the end.
    const bool wasLocal = std::exchange(settings.isLocalSkinsOrder, false);
    const std::vector<int>& local = settings.skinsViewOrder;
    const std::vector<int> reversed(local.rbegin(), local.rend());
    const std::string allButLast = fmt::format("{}", fmt::join(reversed.begin(), reversed.end() - 1, "_"));
    const auto orderFor = [](const std::string& text) {
        platform::Prefs().SetString("skinsViewOrder", text);
        return SkinsMenu::ViewOrder();
    };
    EXPECT_EQ(orderFor(allButLast + "_0"), reversed);
    // In turn: one skin short, a skin named twice, two numbers that belong to no skin, a piece
    // that is no number, and one entry too many.
    for (const char* ending : {"", "_1", "_18", "_-1", "_x", "_0_0"})
        EXPECT_EQ(orderFor(allButLast + ending), local) << ending;
    settings.isLocalSkinsOrder = wasLocal;
}

// A gain of 0.004 rounds to nothing and is left out. The float difference 1.4 - 1.3 is not exactly
// 0.1, but rounding makes it print as such.
TEST(SkinStat, RoundsToHundredthsAndDropsAnInvisibleGain) {
    EXPECT_EQ(SkinStat::FormatNumbers(12.346f, 0.004f, true, false), "12.35");
    EXPECT_EQ(SkinStat::FormatNumbers(1.3f, 1.4f - 1.3f, true, false), "1.3 (<color=#93f500>+0.1</color>)");
    EXPECT_EQ(SkinStat::FormatNumbers(0, 7, false, true), "0 (<color=#93f500>max 7</color>)");
}

}  // namespace
}  // namespace nebrix
