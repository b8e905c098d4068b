/*
 * Checks which window answers when several could: the back key closes open windows one after
 * another, and a menu visit picks one pop-up from those waiting. Both tests spawn small node trees
 * and run frames, since the components in them act while frames pass.
 */
#include "engine/host/input.h"
#include "game/core/events/context_hub.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"
#include "game/core/windows/pop_up_controller.h"
#include "support/harness.h"

namespace nebrix {
namespace {

// The press and the release each get frames of their own, so that the game sees both changes.
void PressBack() {
    for (const bool down : {true, false}) {
        engine::Input::SendKey(engine::Key::Escape, down);
        harness::RunFrames();
    }
}

TEST(BackButton, ClosesOneWindowAtATimeAndThenAsksToQuit) {
    engine::Node& menu = harness::Spawn(R"yaml(
name: Menu
BackButtonListener: {}
OpenApplicationQuitForm: Quit
children:
  - {name: Lower, BackButtonExecutor: "Lower.SetActive(false)"}
  - {name: Middle, BackButtonExecutor: "Middle.SetActive(false)"}
  - {name: Upper, BackButtonExecutor: "Upper.SetActive(false)"}
  - {name: Quit, active: false}
)yaml");
    // Joins the names of the active children in tree order, so an empty text means that nothing is
    // open.
    const auto open = [&] {
        std::string names;
        for (const engine::Node* window : menu.children()) names += window->IsActive() ? window->name() : "";
        return names;
    };

    // Middle is closed without the back key and must not use up a press later. While the key is
    // muted, the press changes nothing.
    menu.Find("Middle")->SetActive(false);
    ApplicationController::backButton().Mute();
    PressBack();
    EXPECT_EQ(open(), "LowerUpper");

    ApplicationController::backButton().Unmute();
    // Each text is what remains open after one more press: Upper goes first, then Lower, and with
    // no window left the quit form appears.
    for (const char* expected : {"Lower", "", "Quit"}) {
        PressBack();
        EXPECT_EQ(open(), expected);
    }
}

TEST(PopUps, AMenuVisitOpensTheMostUrgentAndDropsTheRest) {
    PopUpController& popUps = ContextHUB<PopUpController>::Add(std::make_shared<PopUpController>());
    std::string log;
    // The daily pop-up is added first but loses to the event. Of the two events, the earlier one
    // wins.
    popUps.AddPopUpToTempStack({PopUpPriority::Daily, [&] { log += "daily "; }});
    popUps.AddPopUpToTempStack({PopUpPriority::Event, [&] { log += "event "; }, [&] { log += "opened"; }});
    popUps.AddPopUpToTempStack({PopUpPriority::Event, [&] { log += "second event "; }});

    // The second visit must leave the log as it was, which shows that the pop-ups that lost were
    // dropped and not kept waiting.
    for (int visit = 0; visit < 2; ++visit) {
        engine::Node& menu = harness::Spawn("{name: Menu, PopUpViewActivator: {}}");
        harness::RunFrames(5);
        menu.Destroy();
        harness::RunFrames();
        EXPECT_EQ(log, "event opened");
    }
}

}  // namespace
}  // namespace nebrix
