/*
 * Reports the tutorial's open hints and whatever they wrongly lie over. The command waits until no
 * hint moves, takes one snapshot of the shown nodes in drawing order, and checks each open hint
 * against it. That order decides what counts: only texts drawn before a hint can lie under it, and
 * a text behind a large opaque graphic is not seen anyway.
 */
#include <fmt/format.h>

#include "drive/command.h"
#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/effects/particle_graphic.h"
#include "engine/text/markup.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/ui/tutorial/hints/tutorial_hint_view.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using Shown = engine::ShownNode;

constexpr double kPatienceSeconds = 5;
/// In pixels: how far a bubble may touch something unremarked.
constexpr float kTolerance = 2;
constexpr float kFaintest = 0.01f;
/// Whatever draws this opaque over this share of the screen hides all drawn before it: a popup's dimming does, the
/// lighter darkening of a hard hint does not.
constexpr float kCoverShare = 0.6f;
constexpr float kOpaque = 0.75f;

// Gives left, top, width and height, with the top measured downwards from the screen's upper edge.
std::string Locate(const Rect& box) {
    const Vec2 corner = FlipY(box.At({0, 1}));
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", corner.x, corner.y, box.width(), box.height());
}

// Tells whether a node can be seen at all: it is on a screen canvas, not faded out and not scaled
// to nothing. Its position is not considered.
bool IsOnScreen(const Shown& shown) {
    return shown.root->space() == engine::Canvas::Space::Screen && shown.inherited.alpha > kFaintest &&
           shown.node->worldScale().x != 0;
}

bool HidesWhatLiesBehind(const Shown& shown) {
    const engine::Graphic* graphic = shown.node->Get<engine::Graphic>();
    // Particles and labels leave gaps between what they draw, so their boxes hide nothing.
    const bool isSolid = graphic && !shown.node->Get<engine::ParticleGraphic>() && !shown.node->Get<engine::Label>();
    if (!isSolid || !graphic->IsLive() || !IsOnScreen(shown)) return false;
    // A graphic over 0.9 of the width and 0.7 of the height covers 0.63 of the screen, which is
    // enough. An alpha of 0.8 under an inherited 0.9 gives 0.72, which is not opaque enough.
    const Vec2 share = shown.rect->worldRect().Intersection(WholeScreen()).size() / WholeScreen().size();
    return share.x * share.y >= kCoverShare && graphic->alpha() * shown.inherited.alpha >= kOpaque;
}

/// Where a label's glyphs are drawn, or nothing when it draws none.
Rect DrawnText(const Shown& shown) {
    const engine::Label* label = shown.node->Get<engine::Label>();
    if (!label || !label->IsLive() || label->alpha() <= kFaintest || label->text().empty() || !IsOnScreen(shown))
        return {};
    // Measures the glyphs, since a label's own box may be much larger than its text.
    const Rect local = label->TextBounds();
    const Vec2 low(shown.node->ToWorld(engine::Vec3(local.min, 0)));
    const Vec2 high(shown.node->ToWorld(engine::Vec3(local.max, 0)));
    // The corners are sorted again because a negative scale swaps them. The clip cuts off what a
    // list has scrolled away.
    return Rect{glm::min(low, high), glm::max(low, high)}.Intersection(shown.inherited.clip);
}

// Returns the first match in drawing order, or null. The pointer refers into `shown`, so that list
// must outlive it.
const Shown* FindWithin(const std::vector<Shown>& shown, const Node& hint, std::string_view name) {
    for (const Shown& each : shown) {
        if (each.node->name() == name && each.node->IsWithin(hint)) return &each;
    }
    return nullptr;
}

// `drawnAt` is the view's index in the snapshot it was found in, and means nothing in another one.
struct OpenHint {
    const nebrix::TutorialHintView* view;
    size_t drawnAt;
};

std::vector<OpenHint> OpenHints(const std::vector<Shown>& shown) {
    std::vector<OpenHint> hints;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto* view = shown[i].node->Get<nebrix::TutorialHintView>();
        if (view && view->isOpen()) hints.push_back({view, i});
    }
    return hints;
}

// Takes a new snapshot at each call, because hints may open or close while the command waits.
bool AnyHintMoves() {
    const std::vector<Shown> shown = engine::Interface::Collect();
    return std::ranges::any_of(OpenHints(shown),
                               [](const OpenHint& hint) { return engine::Tween::IsAnimating(hint.view->node()); });
}

/// What a bubble and its finger lie over: texts that show, the button it points at, the screen's edge.
Json Covered(const std::vector<Shown>& shown, const OpenHint& hint, const std::string& said) {
    Json covered = Json::array();
    const Node& view = hint.view->node();
    const Shown* bubble = FindWithin(shown, view, "HintBubble");
    // One scrolled out of its list is not seen at all.
    if (!bubble || !bubble->inherited.clip.Overlaps(bubble->rect->worldRect())) return covered;
    const Rect bubbleBox = bubble->rect->worldRect();
    // Shrunk by 2 pixels on each side, so a slight touch is not reported.
    std::vector<Rect> boxes{bubbleBox.Grown(-kTolerance)};
    if (const Shown* finger = FindWithin(shown, view, "HintFinger"))
        boxes.push_back(finger->rect->worldRect().Grown(-kTolerance));
    const auto liesOver = [&](const Rect& other) {
        return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Overlaps(other); });
    };
    // The screen is widened by the tolerance: a bubble whose left edge is at -1 passes, one at -3
    // is reported.
    if (bubbleBox.Intersection(WholeScreen().Grown(kTolerance)) != bubbleBox)
        covered.push_back(fmt::format("\"{}\" {} lies off screen", said, Locate(bubbleBox)));
    if (const auto* button = view.GetInParents<engine::Button>()) {
        // Only the bubble is tested here, as the finger is meant to be at the button.
        if (bubbleBox.Grown(-kTolerance).Overlaps(button->node().Require<engine::RectTransform>().worldRect()))
            covered.push_back(fmt::format("\"{}\" lies over the button it points at, {}", said, button->node().Path()));
    }
    // What is drawn after the bubble lies over it, not under.
    for (size_t i = 0; i < hint.drawnAt; ++i) {
        const Rect text = DrawnText(shown[i]);
        // Looks at everything drawn after the text, including what comes after the bubble, so a
        // popup on top of both also hides the text.
        const bool isHidden = std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(i) + 1, shown.end(),
                                          [](const Shown& later) { return HidesWhatLiesBehind(later); });
        if (text.IsEmpty() || isHidden || !liesOver(text)) continue;
        const std::string what = engine::StripMarkup(shown[i].node->Require<engine::Label>().text());
        covered.push_back(fmt::format("\"{}\" lies over \"{}\" {}", said, what, shown[i].node->Path()));
    }
    return covered;
}

/// The tutorial's open hint bubbles, once they stand still, and what each lies over.
const Command kHints("hints", [](Words&, Json& answer) {
    Boot();
    RunUntil([] { return !AnyHintMoves(); }, kPatienceSeconds, "the hints to stand still");
    // One snapshot serves the whole report, so that the indices of the hints fit the list they are
    // checked against.
    const std::vector<Shown> shown = engine::Interface::Collect();
    Json hints = Json::array();
    Json covered = Json::array();
    for (const OpenHint& hint : OpenHints(shown)) {
        const Shown* text = FindWithin(shown, hint.view->node(), "HintText");
        // A hint without a text node is still reported, with empty words.
        const std::string said = text ? engine::StripMarkup(text->node->Require<engine::Label>().text()) : "";
        hints.push_back(said);
        for (auto& each : Covered(shown, hint, said)) covered.push_back(std::move(each));
    }
    answer["hints"] = hints;
    answer["covered"] = covered;
});

}  // namespace
}  // namespace drive
