/*
 * Reads what the interface shows, finds where it can be tapped and lists layout faults. The
 * constructor collects the shown elements once, ordered from back to front, and the methods work
 * on that snapshot, so a reader must be made anew after the screen changes. Find and TapPoint
 * serve the lookups by name, Controls builds on TapPoint, and the descriptions and problem lists
 * filter the same elements. Rectangles stay in the engine's space, with y upwards, until they are
 * written out with y downwards.
 */
#include "drive/screen_reader.h"

#include <fmt/format.h>

#include "engine/text/markup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"

namespace drive {
namespace {

using engine::Label;
using engine::Node;
using engine::PointerRouter;
using engine::Rect;
using engine::Vec2;
using Shown = ScreenReader::Shown;

constexpr float kFaintest = 0.01f;
/// In pixels: how far controls may overlap, or stick out of the screen, unremarked.
constexpr float kTolerance = 2;
/// A control that covers this share of the screen is a backdrop or an overlay.
constexpr float kOverlayShare = 0.6f;

bool IsOnScreenCanvas(const Shown& shown) {
    return shown.root->space() == engine::Canvas::Space::Screen;
}

// Only elements on a screen canvas are tested against their clip. Others count as in view by their
// alpha and scale alone.
bool IsInView(const Shown& shown) {
    return shown.inherited.alpha > kFaintest && shown.node->worldScale().x != 0 &&
           (!IsOnScreenCanvas(shown) || shown.inherited.clip.Overlaps(shown.rect->worldRect()));
}

/// Empty unless the node has a label that draws something.
std::string TextOf(const Node& node) {
    const Label* label = node.Get<Label>();
    return label && label->IsLive() && label->alpha() > kFaintest ? engine::StripMarkup(label->text()) : "";
}

// Names a control by its first visible text, since the label of a button often sits on a child
// node.
std::string FirstTextIn(Node& node) {
    for (const Label* label : node.GetAllInChildren<Label>()) {
        if (std::string text = TextOf(label->node()); !text.empty()) return text;
    }
    return "";
}

Json PixelsOf(const Rect& box) {
    // The corner at (0, 1) is the top left one. On a screen 1000 high, a box from y 100 to y 300
    // gets the top 700.
    const Vec2 corner = FlipY(box.At({0, 1}));
    using engine::RoundToInt;
    return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(box.width()), RoundToInt(box.height())};
}

Json PixelsOf(const Shown& shown) {
    return PixelsOf(shown.rect->worldRect());
}

Json Describe(const Shown& shown, const std::string& text) {
    return {{"path", shown.node->Path()}, {"text", text}, {"rect", PixelsOf(shown)}};
}

// Keeps two decimals where PixelsOf rounds, so that small overlaps can be told from the message.
std::string Locate(const Shown& shown) {
    const Rect box = shown.rect->worldRect();
    const Vec2 corner = FlipY(box.At({0, 1}));
    return fmt::format("{} [{:.2f}, {:.2f}, {:.2f}, {:.2f}]", shown.node->Path(), corner.x, corner.y, box.width(),
                       box.height());
}

bool IsAnimating(const Node* node) {
    // Climbs the parents, because a moving parent carries its children along.
    return node && (engine::Tween::IsAnimating(*node) || IsAnimating(node->parent()));
}

/// Animating, or a part of what slides in and out.
bool IsInMotion(const Node* node) {
    return node && (node->tag() == "sliding" || IsAnimating(node) || IsInMotion(node->parent()));
}

/// Whether it is a control that should lie on the screen and clear of the others.
bool HasFixedPlace(const Shown& shown) {
    const engine::Control* control = shown.node->Get<engine::Control>();
    if (!control || !control->IsLive() || !shown.inherited.takesInput || shown.inherited.alpha <= kFaintest)
        return false;
    const Vec2 share = shown.rect->worldRect().Intersection(WholeScreen()).size() / WholeScreen().size();
    // The test of `x` keeps out two negative shares, whose product would be positive. A bar over
    // the full width and 0.6 of the height is an overlay.
    const bool isOverlay = share.x > 0 && share.x * share.y >= kOverlayShare;
    // The search starts at the parent, so a control that handles drags itself is not taken for the
    // content of a scrolling list.
    const bool scrolls = shown.node->parent()->GetInParents<engine::IDragHandler>() != nullptr;
    // A clip smaller than the screen means that a mask may cut the control, so its rectangle says
    // little about where it shows.
    return !isOverlay && !scrolls && shown.inherited.clip == WholeScreen() && !IsInMotion(shown.node);
}

/// Where its glyphs are drawn, in the engine's screen space, as far as its clip lets them show.
Rect DrawnText(const Shown& shown) {
    const Rect local = shown.node->Require<Label>().TextBounds();
    const Vec2 low(shown.node->ToWorld(engine::Vec3(local.min, 0)));
    const Vec2 high(shown.node->ToWorld(engine::Vec3(local.max, 0)));
    // A negative scale can swap the corners, so they are sorted again before the cut.
    return Rect{glm::min(low, high), glm::max(low, high)}.Intersection(shown.inherited.clip);
}

bool ShowsRawText(const Label& label) {
    const std::string& text = label.text();
    // "{$" and "{0" are parameters left unfilled. A slash alone proves nothing, as in "3/10", so
    // such a text must also be a known term.
    return label.ShowsRawText() || text.find("{$") != text.npos || text.find("{0") != text.npos ||
           (text.find('/') != text.npos && engine::Localization::HasTerm(text));
}

}  // namespace

Vec2 FlipY(Vec2 point) {
    return {point.x, engine::Screen::size().y - point.y};
}

Rect WholeScreen() {
    return {Vec2(0), Vec2(engine::Screen::size())};
}

ScreenReader::ScreenReader() : _shown(engine::Interface::Collect()) {}

std::vector<const Shown*> ScreenReader::Find(std::string_view target) const {
    std::vector<const Shown*> found;
    // Walked backwards, so the element in front comes first and callers that take the first match
    // get the topmost.
    for (auto shown = _shown.rbegin(); shown != _shown.rend(); ++shown) {
        if (shown->node->MatchesPath(target) || engine::Trim(TextOf(*shown->node)) == target) found.push_back(&*shown);
    }
    return found;
}

bool ScreenReader::Shows(std::string_view target) const {
    // Find also returns faint or clipped elements, so being found is not enough.
    const std::vector<const Shown*> found = Find(target);
    return std::any_of(found.begin(), found.end(), [](const Shown* shown) { return IsInView(*shown); });
}

bool ScreenReader::IsBehind(const Node* node, const Shown& shown) const {
    // Elements before `shown` in the list lie behind it. `shown` must be an element of `_shown`
    // itself, since its address ends the range; a copy would not do. No node means that nothing
    // was hit, which counts as behind.
    return !node || std::any_of(_shown.data(), &shown, [&](const Shown& other) { return other.node == node; });
}

std::optional<Vec2> ScreenReader::TapPoint(const Shown& shown) const {
    const Rect box = shown.rect->worldRect().Intersection(shown.inherited.clip);
    // A tap needs a visible part on a screen canvas, so other canvases yield no point.
    if (box.IsEmpty() || !IsOnScreenCanvas(shown)) return std::nullopt;
    const Node* handler = PointerRouter::PressTarget(shown.node);
    // The middle of a backdrop is covered by its popup, so the edges are tried too.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        // Up to 25 points are tried from the middle row outwards, and the first that reaches wins:
        // (0.5, 0.5), then (0.25, 0.5).
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            Vec2 point = box.At({x, y});
            Node* hit = engine::Interface::HitTest(_shown, point);
            const bool inside = hit && hit->IsWithin(*shown.node);
            // An element that takes its own presses needs the press to end at it. One whose press
            // goes to another node also accepts a hit inside itself. One without a handler is
            // reached when it is hit or nothing in front of it is.
            const bool reaches = handler == shown.node ? PointerRouter::PressTarget(hit) == handler
                                 : handler             ? inside || PointerRouter::PressTarget(hit) == handler
                                                       : inside || IsBehind(hit, shown);
            if (reaches) return point;
        }
    }
    return std::nullopt;
}

std::vector<ScreenReader::Reachable> ScreenReader::Controls() const {
    std::vector<Reachable> controls;
    for (const Shown& shown : _shown) {
        if (!shown.node->Get<engine::IPointerHandler>() || shown.node->Get<engine::ScrollView>()) continue;
        const engine::Control* control = shown.node->Get<engine::Control>();
        // An element that passes its press on is part of another control and would list that one
        // twice. A disabled control is left out, but a handler without a Control is kept.
        if (PointerRouter::PressTarget(shown.node) != shown.node || (control && !control->IsUsable())) continue;
        if (const std::optional<Vec2> point = TapPoint(shown)) controls.push_back({&shown, *point});
    }
    return controls;
}

Json ScreenReader::DescribePlace(std::string_view target) const {
    const std::vector<const Shown*> found = Find(target);
    if (found.empty()) throw Failure(fmt::format("nothing shows '{}'", target));
    const Shown& shown = *found.front();
    const Json rect = PixelsOf(shown);
    const int x = rect[0], y = rect[1], width = rect[2], height = rect[3];
    Json place = {{"rect", rect}, {"right", x + width}, {"bottom", y + height}};
    // The drawn glyphs can be smaller or larger than the label's box, so both are given.
    if (shown.node->Get<Label>()) place["textRect"] = PixelsOf(DrawnText(shown));
    place["covers"] = Covered(shown);
    return place;
}

std::vector<std::string> ScreenReader::Covered(const Shown& over) const {
    std::vector<std::string> covered;
    const Rect box = over.rect->worldRect().Grown(-kTolerance);
    for (const auto& [shown, point] : Controls()) {
        // Both pointers lead into the same snapshot, so the lower address is the one further back.
        const bool behind = shown < &over;
        const bool nested = shown->node->IsWithin(*over.node) || over.node->IsWithin(*shown->node);
        // The box was shrunk by 2 pixels on each side, so controls that merely touch are not
        // reported.
        if (behind && !nested && HasFixedPlace(*shown) && box.Overlaps(shown->rect->worldRect()))
            covered.push_back(shown->node->Path());
    }
    return covered;
}

Json ScreenReader::DescribeTexts() const {
    Json texts = Json::array();
    for (const Shown& shown : _shown) {
        const std::string text = TextOf(*shown.node);
        if (!text.empty() && IsInView(shown)) texts.push_back(Describe(shown, text));
    }
    return texts;
}

Json ScreenReader::DescribeControls() const {
    Json controls = Json::array();
    for (const auto& [shown, point] : Controls()) controls.push_back(Describe(*shown, FirstTextIn(*shown->node)));
    return controls;
}

std::vector<std::string> ScreenReader::TextProblems() const {
    std::vector<std::string> problems;
    for (const Shown& shown : _shown) {
        const std::string text = TextOf(*shown.node);
        // Only the alpha is tested, not the clip, so a label scrolled out of view is still
        // checked.
        if (text.empty() || shown.inherited.alpha <= kFaintest) continue;
        const Label& label = shown.node->Require<Label>();
        if (label.Overflows()) problems.push_back(fmt::format("\"{}\" overflows {}", text, shown.node->Path()));
        if (ShowsRawText(label)) {
            problems.push_back(fmt::format("\"{}\" is a raw term or parameter in {}", text, shown.node->Path()));
        }
    }
    return problems;
}

std::vector<std::string> ScreenReader::TextOverlaps() const {
    std::vector<std::string> overlaps;
    std::vector<std::pair<const Shown*, Rect>> drawn;
    for (const Shown& shown : _shown) {
        // A text that is being animated may cross others on its way, so only resting ones are
        // compared.
        if (TextOf(*shown.node).empty() || !IsOnScreenCanvas(shown) || !IsInView(shown) || IsAnimating(shown.node))
            continue;
        const Rect text = DrawnText(shown);
        if (text.IsEmpty()) continue;
        // Each text is compared with those before it, so a pair is reported once.
        for (const auto& [other, otherText] : drawn) {
            if (text.Grown(-kTolerance).Overlaps(otherText))
                overlaps.push_back(Locate(shown) + " runs into " + Locate(*other));
        }
        drawn.emplace_back(&shown, text);
    }
    return overlaps;
}

std::vector<std::string> ScreenReader::PlacementProblems() const {
    std::vector<std::string> problems;
    std::vector<const Shown*> reachable;
    for (const Shown& shown : _shown) {
        if (!HasFixedPlace(shown)) continue;
        const Rect box = shown.rect->worldRect();
        // Cutting to the screen, widened by 2 pixels, changes a box only if it sticks out further:
        // a left edge at -1 passes, one at -3 does not.
        if (box.Intersection(WholeScreen().Grown(kTolerance)) != box)
            problems.push_back(Locate(shown) + " lies off screen");
        // A control that is covered, as beneath a popup, cannot be tapped by mistake, so it takes
        // no part in the comparison.
        if (!TapPoint(shown)) continue;
        for (const Shown* other : reachable) {
            // Nested controls overlap by design.
            const bool nested = shown.node->IsWithin(*other->node) || other->node->IsWithin(*shown.node);
            if (!nested && box.Grown(-kTolerance).Overlaps(other->rect->worldRect())) {
                problems.push_back(Locate(shown) + " overlaps " + Locate(*other));
            }
        }
        reachable.push_back(&shown);
    }
    return problems;
}

}  // namespace drive
