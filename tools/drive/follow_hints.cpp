/*
 * Plays through the tutorial by itself, one turn at a time. Each turn reads the screen, taps the
 * hinted button or else a known way on, and plays or waits when there is nothing to tap. The
 * follow command repeats turns until its goal is reached, and a frame stop can end one halfway.
 */
#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/core/events/context_hub.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_manager.h"
#include "game/ui/tutorial/hints/tutorial_hint_view.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace drive {
namespace {

using namespace nebrix;

// Bounds a tutorial that no longer advances, which then fails with the stage it is stuck at.
constexpr int kMostTurns = 600;
/// Screens with one way on carry no hint, and neither does the end of an advertisement.
constexpr std::string_view kWaysOn[] = {"BonusPopup/Buttons/Claim", "OpenedContent/Buttons/Continue",
                                        "AfterGame/Continue", "Start/Canvas/Play", "RewardedAd/Footer/Collect"};

// Taps the first match that has a free point to tap. `only` narrows the matches to one node, since
// several may share a name.
bool TapIfReachable(const ScreenReader& screen, std::string_view target, const engine::Node* only = nullptr) {
    for (const auto* shown : screen.Find(target)) {
        if (only && shown->node != only) continue;
        if (const auto point = screen.TapPoint(*shown)) {
            TapAt(*point);
            return true;
        }
    }
    return false;
}

// Goes from the bubble up to its hint view, and from there to the button around it. A hint that is
// closed or sits in no button is passed over.
bool TapHintedButton(const ScreenReader& screen) {
    for (const auto* bubble : screen.Find("HintBubble")) {
        const auto* hint = bubble->node->GetInParents<TutorialHintView>();
        const auto* button = hint->node().GetInParents<engine::Button>();
        if (hint->isOpen() && button && TapIfReachable(screen, button->node().name(), &button->node())) return true;
    }
    return false;
}

void TakeTurn(Json& answer) {
    const ScreenReader screen;
    const auto tapWayOn = [&](std::string_view target) { return TapIfReachable(screen, target); };
    // The hint has priority. The ways on are tried in their listed order, and the first tap ends
    // the search, so a turn makes one tap at most.
    const bool hasTapped = TapHintedButton(screen) || std::ranges::any_of(kWaysOn, tapWayOn);
    const engine::Ref match = LocalInformation::gameManagerComp;
    // Play goes on only when nothing was tapped. After a tap the game gets a second to respond
    // before the screen is read again.
    if (!hasTapped && match && match->isRunning())
        Command::Run({"play", "2"}, answer);
    else
        RunSeconds(1);
}

/// Does what the tutorial asks and nothing else, until the first frame in which it has reached a stage or its end, or
/// shows the target when one is given.
const Command kFollow("follow", [](Words& words, Json& answer) {
    const double stage = words.Number();
    const std::string target = words.HasMore() ? words.Text() : "";
    RunUntil([] { return ContextHUB<TutorialController>::TryGet() != nullptr; }, 10, "the tutorial");
    const TutorialController& tutorial = *ContextHUB<TutorialController>::TryGet();
    // A stage beyond the one asked for counts too, and so does the tutorial's end, even if the
    // target never showed. The screen is read afresh each time, but only when a target was given
    // and the stage is not reached.
    const auto isThere = [&] {
        return tutorial.isTutorialCompleted() || tutorial.data().lastStage >= stage ||
               (!target.empty() && ScreenReader().Shows(target));
    };
    try {
        // Watches the goal within a turn as well, where the loop's own check cannot, and leaves
        // the turn by an exception.
        const FrameStop stop(isThere);
        for (int turn = 0; !isThere(); ++turn) {
            if (turn == kMostTurns) throw Failure(fmt::format("stuck at stage {}", tutorial.data().lastStage));
            TakeTurn(answer);
        }
    } catch (const FrameStop::Reached&) {  // NOLINT(bugprone-empty-catch): reached within a turn, as asked
    }
    // Both ways out of the loop arrive here, so the answer tells the stage actually reached.
    answer["stage"] = tutorial.data().lastStage;
    answer["completed"] = tutorial.isTutorialCompleted();
});

}  // namespace
}  // namespace drive
