// Fetched texts that the game repairs, or sets aside for its own, are named in the log with their key.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/store/old_maps_loader.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skins_menu.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using App = ApplicationController;

// Hands the text straight to the converter for three locations. The returned order is dropped,
// because the cases look at the log alone.
void ReadLocations(const std::string& text) {
    MapsDataConverter::GetRemoteOrder(text, 3);
}

// The view order takes no text as an argument, so the text has to be stored under its preference
// key before the order is asked for.
void ReadSkins(const std::string& text) {
    platform::Prefs().SetString("skinsViewOrder", text);
    SkinsMenu::ViewOrder();
}

void ReadTutorial(const std::string& text) {
    GameModeExtension::ConvertStringToTutorialOrder(text, {});
}

// Builds a text with one element for each name, each with a time of 60, under a single root.
// "TutorialSolo Classic" gives two such elements, the second with a name that is no tutorial mode.
std::string TutorialOf(const char* modes) {
    std::string levels;
    for (const std::string& mode : engine::Split(modes, ' ')) levels += fmt::format("<{} time=\"60\" />", mode);
    return "<tutorialModesOrderPref>" + levels + "</tutorialModesOrderPref>";
}

// Runs a table of texts through the three readers above and compares the warnings that each one
// leaves in the log.
TEST(RemoteValues, ATextThatIsRepairedOrSetAsideIsNamedWithItsKey) {
    App::settingsContainer().isLocalSkinsOrder = false;
    const int skins = static_cast<int>(App::skinsData().data.size());
    std::vector<int> reversed(static_cast<size_t>(skins));
    // Counting down gives an order that names each skin once yet differs from plain counting. With
    // four skins it is 3_2_1_0.
    for (int id = 0; id < skins; ++id) reversed[static_cast<size_t>(id)] = skins - 1 - id;
    const std::string allSkins = fmt::format("{}", fmt::join(reversed, "_"));
    // The dropped last entry is skin 0. Appending "_1" later restores the full length but leaves
    // skin 1 twice and skin 0 out, so that case fails on the repetition and not on the count.
    const std::string allButOne = fmt::format("{}", fmt::join(reversed.begin(), reversed.end() - 1, "_"));
    const std::string fiveModes = "TutorialSolo TutorialDeathMatch TutorialBattleRoyale TutorialPvP TutorialUnlimited";

    // An empty warning means that the text must pass without one. Otherwise it is a part of the
    // expected message, so a case may check just the telling words. A location text may be shorter
    // than the three locations, as "1_0" is, but may not name a fourth.
    const struct {
        void (*read)(const std::string&);
        std::string value;
        std::string warning;
    } cases[] = {
        {ReadLocations, "2_0_1", ""},
        {ReadLocations, "1_0", ""},
        {ReadLocations, "0_1_1",
         "The remote value '0_1_1' of 'locationsOrder' names location 1 twice; the game keeps 0_1_2"},
        {ReadLocations, "-1_0_1", "'-1_0_1' of 'locationsOrder' names no location -1; the game keeps"},
        {ReadLocations, "x_1_2", "'x_1_2' of 'locationsOrder' holds 'x', which is no location; the game keeps"},
        {ReadLocations, "2_1_0_3", "names no location 3"},
        {ReadSkins, allSkins, ""},
        {ReadSkins, "", ""},
        {ReadSkins, allButOne,
         fmt::format("'{}' of 'skinsViewOrder' lists {} of the {} skins; the game keeps the skins' own order",
                     allButOne, skins - 1, skins)},
        {ReadSkins, allButOne + "_1", "names skin 1 twice"},
        {ReadSkins, allButOne + "_x", "holds 'x', which is no skin"},
        {ReadSkins, allButOne + "_-1", "names no skin -1"},
        {ReadTutorial, TutorialOf(fiveModes.c_str()), ""},
        {ReadTutorial, "<broken",
         "'<broken' of 'tutorialModesOrderAndTime' is not well formed; the game keeps the "
         "tutorial's own order"},
        {ReadTutorial, TutorialOf("TutorialSolo Classic"), "names no tutorial mode 'Classic'"},
        {ReadTutorial, TutorialOf("TutorialSolo TutorialPvP"), "lists 2 of the 5 levels"},
        {ReadTutorial, "<o><TutorialSolo time=\"soon\" /></o>", "gives TutorialSolo no whole time"},
    };
    for (const auto& [read, value, warning] : cases) {
        std::vector<std::string> warnings;
        // The hook writes into a vector that lives for one round of the loop, so it has to be
        // removed before the round ends. Messages of other levels are ignored.
        const int hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
        read(value);
        // The same text is read a second time on purpose: the matcher below accepts exactly one
        // warning, so a repeated read must stay silent.
        read(value);
        engine::Log::RemoveHook(hook);
        if (warning.empty()) {
            EXPECT_THAT(warnings, testing::IsEmpty()) << value;
        } else {
            EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(warning))) << "once for " << value;
        }
    }
}

}  // namespace
}  // namespace nebrix
