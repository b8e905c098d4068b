/*
 * Registers the general commands for time, input, clock, pausing and state. Each constant at the
 * end adds its handler to the registry when the program starts, and the handler then reads its
 * words and acts through the session. DescribeState is the shared snapshot: the state commands,
 * the wait for a scene and the report of a failed script all read it.
 */
#include <fmt/format.h>

#include "drive/command.h"
#include "drive/session.h"
#include "engine/base/text_format.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using engine::Input;
using engine::Scenes;
using Phase = engine::PointerEvent::Phase;

constexpr int kMaxFingers = 10;

// Ignores case, and fails the command for a name that no key has.
engine::Key ParseKey(const std::string& name) {
    for (const engine::EnumEntry& key : engine::EnumEntries<engine::Key>()) {
        if (engine::EqualsInAnyCase(key.name, name)) return static_cast<engine::Key>(key.value);
    }
    throw Failure(fmt::format("there is no key '{}'", name));
}

/// "Shift+S" holds Shift and S together.
std::vector<engine::Key> ParseChord(const std::string& chord) {
    std::vector<engine::Key> keys;
    // For "Shift+S" the first pass takes "Shift" and moves to 6, the second finds no '+' and takes
    // "S" up to the end at 7. Since the loop also runs at the very end, "Shift+" passes an empty
    // name to ParseKey instead of dropping it.
    for (size_t start = 0; start <= chord.size();) {
        const size_t end = std::min(chord.find('+', start), chord.size());
        keys.push_back(ParseKey(chord.substr(start, end - start)));
        start = end + 1;
    }
    return keys;
}

// Both words are read before any key goes down, so a malformed one leaves no key held. All keys go
// down ahead of one frame and up ahead of another, so a press spans a frame even with no seconds
// given.
void PressKey(Words& words, Json&) {
    const std::vector<engine::Key> keys = ParseChord(words.Text());
    const double seconds = words.NumberOr(0);
    for (const engine::Key key : keys) Input::SendKey(key, true);
    RunFrame();
    RunSeconds(seconds);
    for (const engine::Key key : keys) Input::SendKey(key, false);
    RunFrame();
}

/// The fingers come down in a row along the top edge, where no control lies.
void Touch(Words& words, Json&) {
    const int fingers = words.Integer();
    if (fingers < 1 || fingers > kMaxFingers) throw Failure(fmt::format("there are 1 to {} fingers", kMaxFingers));
    const engine::Vec2 screen = engine::Screen::size();
    // All fingers land in one frame and lift in the next, so that the game sees them down
    // together.
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        for (int finger = 0; finger < fingers; ++finger) {
            // Three fingers land at 1/4, 1/2 and 3/4 of the width, so none touches a side edge.
            const float across = static_cast<float>(finger + 1) / static_cast<float>(fingers + 1);
            Input::SendPointer({phase, finger, {screen.x * across, screen.y - 1}});
        }
        RunFrame();
    }
}

Json DescribeState() {
    Json state{{"scene", Scenes::NameOf(Scenes::currentIndex())},
               {"loading", Scenes::IsLoading()},
               {"timeScale", engine::Time::scale()},
               {"nodes", engine::World::CountNodes()},
               {"match", nullptr},
               {"now", engine::Clock::Now().ToString()},
               {"landscape", engine::Screen::IsLandscape()}};
    // The hooks run last, so they can replace the values set above as well as add their own.
    Hook::Run(Hook::State, state);
    return state;
}

/// The game's own State hook sets `loading` for as long as its loading screen covers the scene.
void UntilScene(Words& words, Json&) {
    const std::string name = words.Text();
    // Reads `loading` through DescribeState so that the hooks have their say. The name is compared
    // first, so no snapshot is taken until the scene matches.
    const auto isUncovered = [&] {
        return engine::EqualsInAnyCase(Scenes::NameOf(Scenes::currentIndex()), name) &&
               DescribeState()["loading"] == false;
    };
    RunUntil(isUncovered, words.NumberOr(kDefaultPatience), "scene " + name);
}

void SetPaused(bool paused) {
    Boot();
    engine::Application::SetPaused(paused);
}

const Command kWait("wait", [](Words& words, Json&) { RunSeconds(words.Number()); });
const Command kUntilScene("until scene", UntilScene);
const Command kKey("key", PressKey);
const Command kTouch("touch", Touch);
const Command kSuspend("suspend", [](Words&, Json&) { SetPaused(true); });
const Command kResume("resume", [](Words&, Json&) { SetPaused(false); });
const Command kExpectError(
    "expect-error", [](Words& words, Json&) { ExpectError(words.Text()); }, Command::Lasting);

const Command kWarnings("warnings", [](Words&, Json& answer) { answer["warnings"] = TakeWarnings(); });

// Moves the clock relative to its present time: "clock 3600" puts it one hour ahead.
const Command kClock("clock", [](Words& words, Json&) {
    engine::Clock::Set(engine::Clock::Now() + engine::TimeSpan::FromSeconds(words.Number()));
});

const Command kState("state", [](Words&, Json& answer) {
    // Before the boot there is no scene to describe, so a frame is run first.
    if (!IsBooted()) RunFrame();
    answer.update(DescribeState());
});

const Command kUntilState("until state",
                          [](Words& words, Json& answer) { RunUntilExpected(DescribeState, words, answer); });

// Nests the snapshot under its own key, whereas the state command merges it into the answer.
const Hook kSceneInReport(Hook::ScriptFailed, [](Json& report) { report["state"] = DescribeState(); });

}  // namespace
}  // namespace drive
