/*
 * Turns taps, drags and a held thumb into pointer events for finger 0. Tap finds its target on
 * screen and alternates attempts with scroll strokes until one succeeds or scrolling no longer
 * helps. TapAt and Drag run a frame after each event they send, while Thumb only queues its events
 * and leaves the frames to its caller. The frame of the last release is shared by all thumbs.
 */
#include "drive/gestures.h"

#include <utility>

#include "drive/screen_reader.h"
#include "drive/session.h"
#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer_router.h"
#include "game/core/state/local_information.h"
#include "game/match/steering/joystick.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;
using Phase = engine::PointerEvent::Phase;

// A stroke without a rest takes 13 frames: the touch, 11 moves and the release.
constexpr int kStrokeFrames = 12;
constexpr int kMaxStrokes = 100;
constexpr double kRestSeconds = 0.3;
/// In pixels. A shorter stroke might count as a click.
constexpr float kShortestStroke = 32;

/// The frame in which a thumb last let go.
int64_t lastRelease = -1;

// The frame after each event keeps a touch and its release from arriving together.
void Send(Phase phase, Vec2 point) {
    engine::Input::SendPointer({phase, 0, point});
    RunFrame();
}

// On a screen of 1000 by 2000 this is (500, 600), with y growing upwards.
Vec2 ThumbRest() {
    return Vec2(engine::Screen::size()) * Vec2(0.5f, 0.3f);
}

/// Drags whatever scrolls the node one stroke towards showing it. False when that brings it no nearer.
bool ScrollTowards(Node& node) {
    // A weak hold on the target, since the scrolling may destroy it; it is tested again before its
    // last use.
    const engine::Ref<engine::RectTransform> target = engine::RectTransform::Of(node);
    const Vec2 before = target->worldRect().center();
    // Goes outwards from the node, so the innermost view that can help gets the stroke.
    for (Node* view = node.parent(); view; view = view->parent()) {
        const auto* handler = view->Get<engine::IDragHandler>();
        if (!handler) continue;
        const engine::Rect window =
            engine::RectTransform::Of(*view).worldRect().Intersection({Vec2(0), Vec2(engine::Screen::size())});
        if (window.IsEmpty()) continue;
        // An axis the view does not scroll gets 0. A window of 400 by 1000 that scrolls vertically
        // allows 480 up or down, so a stroke from its centre stays inside.
        const Vec2 reach = 0.48f * window.size() * Vec2(handler->WantsDrag({1, 0}), handler->WantsDrag({0, 1}));
        // The content must move as the target should: one 700 below the centre asks for 700
        // upwards and gets 480.
        const Vec2 stroke = glm::clamp(window.center() - before, -reach, reach);
        const Node* hit = engine::Interface::HitTest(window.center());
        // Passes on to an outer view when the target is already near the centre, or when something
        // else covers the point where the stroke would begin.
        if (glm::length(stroke) < kShortestStroke || !hit || !hit->IsWithin(*view)) continue;

        Drag(window.center(), window.center() + stroke, kRestSeconds);
        RunSeconds(kRestSeconds);
        // Less than 16 pixels of movement means that the list is at its end, and a target that is
        // gone counts as no progress.
        return target && glm::distance(target->worldRect().center(), before) >= kShortestStroke / 2;
    }
    return false;
}

bool IsDisabledAt(Vec2 point) {
    const Node* pressed = engine::PointerRouter::PressTarget(engine::Interface::HitTest(point));
    const engine::Control* control = pressed ? pressed->Get<engine::Control>() : nullptr;
    return control && !control->IsUsable();
}

/// Taps the frontmost match that can be tapped, controls before plain texts. Otherwise says why none can.
std::optional<std::string> TryTap(const std::string& target) {
    const ScreenReader screen;
    // False sorts before true, so matches inside a control come first, and equals keep the order
    // in which they were found.
    std::multimap<bool, const ScreenReader::Shown*> found;
    for (const auto* shown : screen.Find(target)) found.emplace(!shown->node->GetInParents<engine::Control>(), shown);
    std::string reason = found.empty() ? "is not on screen" : "is covered or out of view";
    for (const auto& [isPlain, shown] : found) {
        const std::optional<Vec2> point = screen.TapPoint(*shown);
        if (!point) continue;
        if (IsDisabledAt(*point)) {
            reason = "is disabled";
            continue;
        }
        TapAt(*point);
        return std::nullopt;
    }
    return reason;
}

bool ScrollTowardsAny(const std::string& target) {
    const ScreenReader screen;
    for (const auto* shown : screen.Find(target)) {
        // Starts at the parent, because the target itself may take drags without being something
        // that scrolls into view.
        const bool scrolls = shown->node->parent()->GetInParents<engine::IDragHandler>() != nullptr;
        // Only matches that cannot be tapped where they are call for a stroke, and the first of
        // them decides the result.
        if (scrolls && !screen.TapPoint(*shown)) return ScrollTowards(*shown->node);
    }
    return false;
}

}  // namespace

void TapAt(Vec2 point) {
    Boot();
    Send(Phase::Down, point);
    Send(Phase::Up, point);
}

void Tap(const std::string& target) {
    Boot();
    bool mayScroll = true;
    for (int strokes = 0; const std::optional<std::string> reason = TryTap(target); ++strokes) {
        // Thrown one attempt after scrolling stopped helping, so the effect of the last stroke is
        // still tried.
        if (!mayScroll) throw Failure("'" + target + "' " + *reason);
        mayScroll = ScrollTowardsAny(target) && strokes < kMaxStrokes;
    }
}

void Drag(Vec2 from, Vec2 to, double restSeconds) {
    Boot();
    Send(Phase::Down, from);
    const auto at = [&](int frame) { return engine::Lerp(from, to, static_cast<float>(frame) / kStrokeFrames); };
    // A drag of 120 pixels moves 10 per frame and stands at 110 before the release at 120, so it
    // is still in motion then. A rest first brings it to 120 and holds it there.
    for (int frame = 1; frame < kStrokeFrames; ++frame) Send(Phase::Move, at(frame));
    if (restSeconds > 0) {
        Send(Phase::Move, to);
        RunSeconds(restSeconds);
    }
    Send(Phase::Up, to);
}

void Thumb::Push(Vec2 direction) {
    if (!std::exchange(_isDown, true)) {
        // A thumb that a command let go of as it ended, with no frame since, is lifted first: the stick would read
        // that release together with this touch and drop both.
        if (lastRelease == engine::Time::frame()) RunFrame();
        engine::Input::SendPointer({Phase::Down, 0, ThumbRest()});
    }
    // A direction of length 1 puts the thumb at nine tenths of the stick's reach.
    const float reach = nebrix::LocalInformation::joystick->ReachInPixels() * 0.9f;
    engine::Input::SendPointer({Phase::Move, 0, ThumbRest() + direction * reach});
}

void Thumb::Lift() {
    // Does nothing for a thumb that is not down, so the destructor may follow an explicit lift.
    if (!std::exchange(_isDown, false)) return;
    engine::Input::SendPointer({Phase::Up, 0, ThumbRest()});
    // Remembered because no frame runs here: a Push in this same frame has to let the release
    // through first.
    lastRelease = engine::Time::frame();
}

}  // namespace drive
