/*
 * Measures the loading screen's fades with the game's time scale at zero. Commands go through
 * LoadScreenLink, and SecondsFor runs frames until the returned routine ends. The screen starts
 * out visible, so the tests begin by hiding it or asking for it again.
 */
#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "support/harness.h"

namespace nebrix {
namespace {

struct LoadingScreen : testing::Test {
    LoadingScreen() { engine::Time::SetScale(0); }

    static double SecondsFor(engine::RoutineHandle fade) {
        const double start = engine::Time::realNow();
        harness::RunUntil([&] { return !fade.IsRunning(); });
        return engine::Time::realNow() - start;
    }

    engine::Node& screen = harness::Spawn("use: core/loading_screen");
};

TEST_F(LoadingScreen, FadesInRealTimeAndMutesTheBackKey) {
    EXPECT_NEAR(SecondsFor(LoadScreenLink::HideCommand()), 2, 0.1);
    EXPECT_FALSE(ApplicationController::backButton().isMuted());
    // It is hidden already, so the routine is over before a frame runs.
    EXPECT_EQ(SecondsFor(LoadScreenLink::HideCommand()), 0);

    std::set<std::string> terms;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(SecondsFor(LoadScreenLink::ShowCommand(true)), 1.1, 0.1);
        EXPECT_TRUE(ApplicationController::backButton().isMuted());
        terms.insert(screen.Find("AdviceText")->Require<engine::Label>().term());
        SecondsFor(LoadScreenLink::HideCommand());
    }
    // Advice varies between shows, but four shows may repeat a term, so two different ones are
    // enough.
    EXPECT_GT(terms.size(), 1u);
}

TEST_F(LoadingScreen, TheLatestRequestWinsUntilTheLimit) {
    harness::RunSeconds(1.8f);
    EXPECT_EQ(SecondsFor(LoadScreenLink::ShowCommand(true)), 0);
    harness::RunSeconds(59);
    EXPECT_TRUE(LoadScreenLink::IsVisible());
    // Nobody asked for hiding: 62.2 seconds after the last request the screen has timed out and
    // faded.
    harness::RunSeconds(3.2f);
    EXPECT_FALSE(LoadScreenLink::IsVisible());

    LoadScreenLink::ShowCommand(false);
    harness::RunSeconds(0.3f);
    // Interrupts the show while it is still fading in.
    LoadScreenLink::HideCommand();
    harness::RunSeconds(4);
    EXPECT_FALSE(LoadScreenLink::IsVisible());
}

}  // namespace
}  // namespace nebrix
