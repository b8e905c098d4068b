/*
 * Checks the parsing and star arithmetic of the test tools, then their panel in a loaded story.
 * The panel tests set the debug switches before they spawn the controller and run frames, and open
 * the window with simulated touches. The fixture clears those switches again, since they live in
 * shared settings.
 */
#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/economy/currencies/stars.h"
#include "game/test_tools/test_tools_controller.h"
#include "support/story.h"

namespace nebrix {
namespace {

using engine::Node;

TEST(TestTools, OnlyA32BitDecimalIntegerIsANumber) {
    // A sign and surrounding spaces are accepted, but the whole text has to be a number. The
    // smallest int is written as a difference because 2147483648 does not fit an int before the
    // minus is applied.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {" 3 ", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"2147483648", std::nullopt},
        {"12x", std::nullopt},
        {"1.5", std::nullopt},
        {"+-3", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ToolInputFieldExtension::ParseInt(text), number) << text;
}

TEST(TestTools, ALocationNeverPassesFortyFiveStars) {
    // The result is the smaller of the completed tasks and the room left below 45. With 40 stars,
    // 10 tasks add 5; with 50 stars the room is -5, so stars are taken away.
    const std::tuple<int, int, int> cases[] = {
        // Tasks completed now, stars before, stars added.
        {10, 40, 5}, {3, 0, 3}, {45, 0, 45}, {60, 0, 45}, {5, 45, 0}, {1, 50, -5}, {0, 50, -5},
    };
    for (const auto& [completed, stars, added] : cases) {
        EXPECT_EQ(CompleteLocation::StarsToAdd(completed, stars), added) << completed << " " << stars;
    }
}

class TestToolsPanel : public testing::Test {
protected:
    TestToolsPanel() {
        // The fixture is chosen first, so that the story is loaded with it.
        harness::UseFixture("short_story");
        harness::LoadStory();
    }
    ~TestToolsPanel() override { AdditionalSettingsContainer::LoadFromResources().debug = {}; }

    static Node& SpawnController() {
        return harness::Spawn(R"(
            name: TestTools
            use: test_tools/controller
        )");
    }

    // Lifting the fingers and running another frame ends the gesture, so the next call counts as a
    // new one.
    static void Touch(int fingers) {
        engine::Input::SendPlacelessTouches(fingers);
        harness::RunFrames();
        engine::Input::SendPlacelessTouches(0);
        harness::RunFrames();
    }

    // Looks among the persistent nodes, which is where the window must be to outlive the scene.
    static Node* Window() { return engine::World::persistent().Find("TestToolsWindow"); }
};

TEST_F(TestToolsPanel, FourTouchesOpenTwentySixRowsThatOutliveTheScene) {
    AdditionalSettingsContainer::LoadFromResources().debug.isTestToolsEnabled = true;
    SpawnController();
    harness::RunFrames();
    Touch(3);
    EXPECT_EQ(Window(), nullptr);
    Touch(4);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->IsActive());

    const Node& rows = *Window()->Find("Tools/Content");
    ASSERT_EQ(rows.childCount(), 26);
    EXPECT_EQ(rows.child(0).name(), "Auto Play State");
    EXPECT_EQ(rows.child(25).name(), "Skin status");
    Node& dropdown = *rows.Find("Stars Count Editor")->Find("ToolDropdown");
    EXPECT_EQ(engine::RectTransform::Of(dropdown).size(), engine::Vec2(200, 70));
}

TEST_F(TestToolsPanel, SwitchedOffTheControllerGoesButTheFrameRateLabelComes) {
    AdditionalSettingsContainer::LoadFromResources().debug.isFpsCounterEnabled = true;
    // A Ref turns false once its node is destroyed, whereas a plain reference would dangle.
    const engine::Ref<Node> controller = SpawnController();
    harness::RunFrames(2);
    EXPECT_FALSE(controller);
    EXPECT_NE(engine::World::Find<FpsCounter>(), nullptr);
    Touch(4);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(TestToolsPanel, StarsForAllOrThePlaceholderGoToTheGlobalCountAlone) {
    BoostersController::LoadBoostersData(false);
    const int global = Stars::global().count();
    // The index lies beyond the number of maps, so it names no single location: the five stars go
    // to the global count and the count under that index stays 0.
    StarsCountEditor::AddStars(MapsDataBase::mapsCount() + 1, 5);
    EXPECT_EQ(Stars::global().count(), global + 5);
    EXPECT_EQ(Stars::location().GetCount(MapsDataBase::mapsCount() + 1), 0);
}

}  // namespace
}  // namespace nebrix
