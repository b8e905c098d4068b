/*
 * Puts single widgets on a canvas and works them with simulated pointer events, elapsed time and
 * screen sizes. Show builds the canvas and registers it with ApplicationController; Point and Tap
 * then press at the centre, where the widget lies. Both run frames after sending input, so a check
 * that follows sees the result.
 */
#include <array>

#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/controls/content_scroll.h"
#include "game/core/state/application_controller.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::Node;
using engine::Vec2;
using harness::RunFrames;
using harness::RunSeconds;
using harness::Spawn;
using Phase = engine::PointerEvent::Phase;

// The middle of a 540 by 960 screen.
constexpr Vec2 kCentre{270, 480};

void Point(Phase phase, Vec2 offset = {}) {
    engine::Input::SendPointer({phase, 0, kCentre + offset});
    RunFrames();
}

void Tap() {
    Point(Phase::Down);
    Point(Phase::Up);
}

/// One node in the middle of a canvas.
Node& Show(std::string_view child) {
    Node& canvas = Spawn(fmt::format("{{Canvas: {{}}, children: [{}]}}", child));
    // Messages opened by a widget join this canvas, which is how the reward button's test can
    // count them among its children.
    ApplicationController::uiCanvas = canvas;
    RunFrames();
    return canvas.child(0);
}

TEST(ButtonEffect, ShrinksUnderAPressAndThenBouncesAgainWhileTheGameIsPaused) {
    engine::Time::SetScale(0);
    Node& button = Show("{use: widgets/button, ButtonEffect: {bounce: true}, BaseButtonListener: {}}");
    int clicks = 0;
    button.Require<BaseButtonListener>().SetOnClick([&] { ++clicks; });
    // Presses in the middle of the idle bounce, so the steady 0.9 after the hold shows that the
    // press takes the scale over.
    RunSeconds(0.9f);
    Point(Phase::Down);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(button.localScale().x, 0.9f);
    Point(Phase::Up);
    EXPECT_EQ(clicks, 1);
    RunSeconds(1.2f);
    EXPECT_NEAR(button.localScale().x, 1.1f, 0.01f);

    Point(Phase::Down);
    engine::Input::ReleaseAll();
    RunFrames();
    EXPECT_EQ(clicks, 1) << "losing the window is no click";
}

TEST(ContentScroll, FollowsItsAxisGlidesAfterAFlickAndStopsAtItsEnds) {
    auto& scroll =
        Show(
            R"({rect: {size: 400}, ContentScroll: {content: Items, viewport: ., maxInertiaForce: 20, decelerationMultiplier: 100},
        children: [{name: Items, use: widgets/pressable, rect: {anchor: bottom-left, pivot: bottom-left, size: [1000, 400]}}]})")
            .Require<ContentScroll>();
    int rests = 0;
    scroll.onInertiaEnd.ConnectForever([&] { ++rests; });

    Point(Phase::Down);
    Point(Phase::Move, {-20, 0});
    Point(Phase::Move, {-60, 50});
    // The first 20 units are spent on starting the drag, so a pointer at -60 has moved the content
    // by 40. The 50 units upwards are ignored.
    EXPECT_EQ(scroll.content().anchoredPosition(), Vec2(-40, 0));
    Point(Phase::Up, {-160, 50});
    RunSeconds(1);
    // The flick is capped at maxInertiaForce: the first step is 20 and the following ones are 5
    // shorter until nothing is left, 50 units in total.
    EXPECT_EQ(scroll.content().anchoredPosition(), Vec2(-40 - 20 - 15 - 10 - 5, 0));
    EXPECT_EQ(rests, 1);

    // The content is 1000 wide in a viewport of 400, so its lowest x is 400 - 1000 = -600.
    EXPECT_EQ(scroll.SolveContentPositionBounds({-5000, 30}), Vec2(-600, 0));
}

TEST(RewardButton, WithoutAnAdvertisementShowsItsPlaceholderAndOneMessageAtATime) {
    Node& pair = Show("{use: ads/reward_button}");
    RunFrames(2);
    EXPECT_FALSE(pair.Find("Watch")->IsActive());
    Tap();
    Tap();
    // The button and one message; the second tap adds no other.
    EXPECT_EQ(pair.parent()->childCount(), 2);
    RunSeconds(4);
    EXPECT_FALSE(ApplicationController::noInternetMessage);
}

TEST(InfoBanner, LeavesAfterThreeSecondsOrWhenTheNextOneComes) {
    // A Ref turns false when its node is destroyed, so it can still be asked then, where a plain
    // reference would dangle.
    const engine::Ref<Node> first = Show("{use: core/info_banner}");
    const engine::Ref<Node> second = Show("{use: core/info_banner}");
    RunSeconds(2.9f);
    // Less than three seconds have passed, so it was the second banner that removed this one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    RunSeconds(0.3f);
    EXPECT_FALSE(second);
}

TEST(SetTutorArrowOrientation, ShowsTheFormOfTheScreensShapeAndFollowsItAtOnce) {
    engine::Screen::SetSize({540, 960});
    Node& pair = Show(R"({children: [{SetTutorArrowOrientation: {portrait: true, landscape: false}},
                                     {SetTutorArrowOrientation: {portrait: false, landscape: true}},
                                     {SetTutorArrowOrientation: {portrait: true, landscape: true}}]})");
    const auto shown = [&] {
        // Reads each node's own flag, which the parent's state does not affect.
        return std::array{pair.child(0).activeSelf(), pair.child(1).activeSelf(), pair.child(2).activeSelf()};
    };
    EXPECT_EQ(shown(), (std::array{true, false, true}));

    engine::Screen::SetSize({960, 540});
    // No frame runs between the resize and this check. The second form was inactive until now, so
    // it has to hear of the change while switched off.
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    // Switching the parent off and on must not bring the earlier orientation back.
    pair.SetActive(false);
    pair.SetActive(true);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
}

}  // namespace
}  // namespace nebrix
