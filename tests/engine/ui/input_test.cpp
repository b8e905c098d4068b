/*
 * Builds small canvases from inline data, sends pointer, wheel, text and key events through Input,
 * and lets the harness run frames before checking the outcome. Buttons log their callbacks to one
 * shared string, while other controls are read directly. The fixture sets the time scale to 0, so
 * taps, drags and scroll glides must work while game time stands still. The last two tests need no
 * canvas and check the key and touch state that Input carries from frame to frame.
 */
#include "engine/host/input.h"

#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/interface.h"
#include "support/harness.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

// In pixels, the centre of a 540 by 960 screen. A canvas is 1080 by 1920 units there, two units to
// a pixel, so a rect of size 100 reaches 25 pixels to either side of this point.
constexpr Vec2 kMiddle(270, 480);

void Send(Phase phase, Vec2 point) {
    Input::SendPointer({phase, 0, point});
    harness::RunFrames();
}

void Tap(Vec2 point = kMiddle) {
    Send(Phase::Down, point);
    Send(Phase::Up, point);
}

void Stroke(Vec2 step) {
    Send(Phase::Down, kMiddle);
    for (float i = 1; i <= 5; ++i) Send(Phase::Move, kMiddle + step * i);
    Send(Phase::Up, kMiddle + step * 5.f);
}

class InterfaceInput : public testing::Test {
protected:
    InterfaceInput() { Time::SetScale(0); }

    /// Every button in it reports to `heard`.
    Node& Spawn(const std::string& children) {
        Node& canvas = harness::Spawn("{Canvas: {}, children: [" + children + "]}");
        for (Button* button : canvas.GetAllInChildren<Button>()) {
            button->onDown.Connect(button, [this] { heard += "down "; });
            button->onUp.Connect(button, [this] { heard += "up "; });
            button->onClick.Connect(button, [this, button] { heard += button->node().name(); });
        }
        harness::RunFrames();
        return canvas;
    }

    std::string heard;
};

TEST_F(InterfaceInput, ATapReachesTheFrontmostThingThatTakesIt) {
    const std::string a = "{name: A, Button: {}}, ";
    // Later siblings lie in front of A. The card hands its tap to a parent button and swallows it
    // when it has none, while the coin and the label let it through. A button or group that is not
    // interactable still blocks; a group with blocks off and a disabled canvas do not. The
    // oversized B can be hit only inside its 10-unit clip, and a higher canvas order beats sibling
    // order.
    const std::pair<std::string, std::string> cases[] = {
        {a + "{name: B, Button: {}, children: [{Image: card}]}", "down up B"},
        {a + "{Image: card}", ""},
        {a + "{Image: coin}, {Label: {text: over}}", "down up A"},
        {a + "{name: B, Button: {interactable: false}}", ""},
        {a + "{CanvasGroup: {interactable: false}, children: [{name: B, Button: {}}]}", ""},
        {a + "{CanvasGroup: {blocks: false}, children: [{name: B, Button: {}}]}", "down up A"},
        {a + "{Canvas: {enabled: false}, children: [{name: B, Button: {}}]}", "down up A"},
        {a + "{rect: {anchor: top, size: 10}, Clip: {}, children: [{name: B, rect: {size: 9000}, Button: {}}]}",
         "down up A"},
        {"{name: B, Canvas: {order: 1}, Button: {}}, " + a, "down up B"},
    };
    for (const auto& [children, expected] : cases) {
        Node& canvas = Spawn(children);
        Tap();
        EXPECT_EQ(std::exchange(heard, ""), expected) << children;
        canvas.Destroy();
    }
}

TEST_F(InterfaceInput, ReleasingElsewhereOrLosingTheButtonIsNoClick) {
    Node& canvas = Spawn("{name: A, rect: {size: 100}, Button: {}}");
    Stroke({20, 0});
    EXPECT_EQ(std::exchange(heard, ""), "down up ");
    Send(Phase::Down, kMiddle);
    canvas.Destroy();
    harness::RunFrames();
    Send(Phase::Up, kMiddle);
    EXPECT_EQ(heard, "down ");
}

TEST_F(InterfaceInput, AButtonThatShrinksFromUnderTheFingerStillClicks) {
    Node& canvas = Spawn("{name: A, rect: {size: 100}, Button: {}}");
    // The button reaches 25 pixels from the middle, so 24 is inside it. At scale 0.8 it reaches
    // only 20, yet the release must still count as a click.
    const Vec2 edge = kMiddle + Vec2(24, 0);
    Send(Phase::Down, edge);
    canvas.Find("A")->SetLocalScale(Vec3(0.8f));
    Send(Phase::Up, edge);
    EXPECT_EQ(heard, "down up A");
}

TEST_F(InterfaceInput, OnlyTheSheetThatHoldsTheWorldIsHit) {
    // Game is the later sibling and would take the tap in the middle, were the world not held for
    // Sheet.
    Node& canvas = Spawn("{name: Sheet, Button: {}}, {name: Game, Button: {}}");
    World::HoldFor(*canvas.Find("Sheet"));
    Tap();
    EXPECT_EQ(heard, "down up Sheet");
}

TEST_F(InterfaceInput, ADragFromAButtonScrollsAndGlidesToTheEnd) {
    Node& canvas = Spawn(R"({use: widgets/scroll, rect: {size: 600},
        children: [{name: 'Row${number}', repeat: 6, rect: {height: 200}, Button: {}}]})");
    ScrollView& view = *canvas.GetInChildren<ScrollView>();
    EXPECT_EQ(view.normalizedPosition().y, 1);

    // The finger travels 150 pixels, or 300 units. The scroll view takes the drag over, so the
    // button hears its release but no click, and the remaining way to 0 is covered by the glide.
    Stroke({0, 30});
    EXPECT_EQ(std::exchange(heard, ""), "down up ");
    EXPECT_GT(view.normalizedPosition().y, 0.3f);
    harness::RunSeconds(2);
    EXPECT_NEAR(view.normalizedPosition().y, 0, 0.001f);

    view.CenterOn(*canvas.Find("Row3"), 0.2f);
    harness::RunSeconds(0.3f);
    Tap();
    EXPECT_EQ(heard, "down up Row3");

    Input::SendWheel({0, 50});
    harness::RunFrames();
    EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001f);
}

TEST_F(InterfaceInput, ADragGoesToTheScrollViewOfItsAxis) {
    Node& canvas = Spawn(R"({name: Outer, use: widgets/scroll, children: [
        {name: Inner, use: widgets/scroll_row, rect: {height: 4000}, children: [{rect: {width: 4000}}]}]})");
    const auto position = [&](const char* name) {
        return canvas.Find(name)->Require<ScrollView>().normalizedPosition();
    };
    // Both strokes start over Inner; the larger component of the movement decides which view
    // scrolls.
    Stroke({-20, 2});
    EXPECT_GT(position("Inner").x, 0);
    EXPECT_EQ(position("Outer").y, 1);
    Stroke({2, 20});
    EXPECT_LT(position("Outer").y, 1);
}

TEST_F(InterfaceInput, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = *Spawn("{use: widgets/slider, Slider: {max: 10, wholeNumbers: true}}").GetInChildren<Slider>();
    Tap(kMiddle + Vec2(100, 0));
    EXPECT_EQ(slider.value(), 7);
    Stroke({100, 0});
    EXPECT_EQ(slider.value(), 10);
}

TEST_F(InterfaceInput, AFieldEditsWholeCharacters) {
    TextField& field = *Spawn("{use: widgets/text_field, TextField: {maxLength: 3}}").GetInChildren<TextField>();
    Tap();
    // The line break is dropped, and the limit of 3 counts characters, not bytes, so x is the one
    // refused. Backspace then removes the whole four-byte magnet, and the tap in the corner takes
    // the focus away before y arrives.
    Input::SendText("ä\n€🧲x");
    harness::RunFrames();
    EXPECT_EQ(field.text(), "ä€🧲");
    Input::SendKey(Key::Backspace, true);
    harness::RunFrames();
    Tap({10, 10});
    Input::SendText("y");
    harness::RunFrames();
    EXPECT_EQ(field.text(), "ä€");
}

TEST(Input, AKeyCountsAsHeldInTheFrameThatSawItReleased) {
    Input::SendKey(Key::Shift, true);
    harness::RunFrames();
    // S goes down and up, and Shift is released, within a single frame. Shift must still read as
    // held there, or a quick Shift+S would be missed.
    Input::SendKey(Key::S, true);
    Input::SendKey(Key::S, false);
    Input::SendKey(Key::Shift, false);
    harness::RunFrames();
    EXPECT_TRUE(Input::IsHeld(Key::Shift));
    EXPECT_TRUE(Input::WasPressed(Key::S));
    harness::RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::Shift));
}

TEST(Input, PlacelessTouchesCountUntilTheyAreReleased) {
    Input::SendPointer({Phase::Down, 0, kMiddle});
    // These touches add to the count, 1 + 4 = 5, but produce no pointer events, and they last
    // beyond the frame that reported them.
    Input::SendPlacelessTouches(4);
    harness::RunFrames();
    EXPECT_EQ(Input::touchCount(), 5);
    EXPECT_EQ(Input::pointerEvents().size(), 1u);
    harness::RunFrames();
    EXPECT_EQ(Input::touchCount(), 5);

    Input::ReleaseAll();
    harness::RunFrames();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
