#include <fmt/ranges.h>

#include "drive/gestures.h"
#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/host/input.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"

namespace drive {
namespace {

constexpr double kPatienceSeconds = 30;
/// In front of the game's own screens.
constexpr int kPreviewOrder = 20000;

engine::Vec2 ReadPoint(Words& words) {
    const double x = words.Number();
    return FlipY({x, words.Number()});
}

/// A control that seems misplaced gets one more frame to show that it is only passing through.
std::vector<std::string> FindProblems() {
    std::vector<std::string> problems = ScreenReader().PlacementProblems();
    if (!problems.empty()) {
        RunFrame();
        const std::vector<std::string> later = ScreenReader().PlacementProblems();
        std::erase_if(problems,
                      [&](const auto& it) { return std::find(later.begin(), later.end(), it) == later.end(); });
    }
    for (std::string& problem : ScreenReader().TextProblems()) problems.push_back(std::move(problem));
    return problems;
}

void DescribeScreen(Json& answer) {
    const ScreenReader screen;
    answer["texts"] = screen.DescribeTexts();
    answer["controls"] = screen.DescribeControls();
}

void WaitForTarget(Words& words, bool shown) {
    const std::string target = words.Text();
    RunUntil([&] { return ScreenReader().Shows(target) == shown; }, words.NumberOr(kPatienceSeconds),
             "'" + target + (shown ? "' to show" : "' to go"));
}

const Command kUi("ui", [](Words&, Json& answer) {
    Boot();
    const std::vector<std::string> problems = FindProblems();
    DescribeScreen(answer);
    answer["problems"] = problems;
    answer["overlaps"] = ScreenReader().TextOverlaps();
});

const Command kPlace("place", [](Words& words, Json& answer) {
    Boot();
    answer.update(ScreenReader().DescribePlace(words.Text()));
});

/// Answers the real time of its longest frame, such as the one in which a screen opens.
const Command kTap("tap", [](Words& words, Json& answer) {
    TakeLongestFrameMs();
    Tap(words.Text());
    answer["longestFrameMs"] = TakeLongestFrameMs();
});
const Command kTapAt("tap-at", [](Words& words, Json&) { TapAt(ReadPoint(words)); });

const Command kDrag("drag", [](Words& words, Json&) {
    const engine::Vec2 from = ReadPoint(words);
    Drag(from, ReadPoint(words));
});

const Command kType("type", [](Words& words, Json&) {
    Boot();
    engine::Input::SendText(words.Text());
    RunFrame();
});

/// Until a tap would reach it: shown, and neither covered nor held still by an animation that takes no input.
void WaitUntilReachable(Words& words, Json&) {
    const std::string target = words.Text();
    const auto isReachable = [&] {
        const ScreenReader screen;
        const auto found = screen.Find(target);
        return std::ranges::any_of(found, [&](const auto* shown) { return screen.TapPoint(*shown).has_value(); });
    };
    RunUntil(isReachable, words.NumberOr(kPatienceSeconds), "'" + target + "' to be reachable");
}

const Command kUntilShown("until shown", [](Words& words, Json&) { WaitForTarget(words, true); });
const Command kUntilReachable("until reachable", WaitUntilReachable);
const Command kUntilGone("until gone", [](Words& words, Json&) { WaitForTarget(words, false); });

/// Puts a screen or a template in front of everything, in place of the last one, to look at it by itself.
const Command kPreview("preview", [](Words& words, Json&) {
    static engine::Ref<engine::Node> stage;
    Boot();
    if (stage) stage->Destroy();
    stage = engine::World::persistent().CreateChild("Preview");
    stage->Add<engine::Canvas>().SetSortOrder(kPreviewOrder);
    engine::Node& screen = engine::Template<>(words.Text()).Instantiate(*stage);
    if (auto* canvas = screen.Get<engine::Canvas>()) canvas->ClearSortOrder();
    screen.SetActive(true);
    RunSeconds(1);
});

const Command kLanguage("language", [](Words& words, Json&) {
    Boot();
    const std::string code = words.Text();
    engine::Localization::SetLanguage(code);
    if (engine::Localization::language() != code) throw Failure("there is no language '" + code + "'");
    RunFrame();
});

const Hook kCheckScreen(Hook::AfterScriptStep, [](Json&) {
    const std::vector<std::string> problems = FindProblems();
    if (!problems.empty()) throw Failure(fmt::format("on screen: {}", fmt::join(problems, "; ")));
});

const Hook kReportScreen(Hook::ScriptFailed, DescribeScreen);

}  // namespace
}  // namespace drive
