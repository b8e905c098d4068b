/*
 * Tests two kinds of tutorial hint. The hard hint raises button canvases above a dark fade and
 * puts their sorting back on Close; the fade stays while at least one button is lifted. The bubble
 * opens and closes over time, so its tests call Show and Hide while it is still closing.
 */
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/ui/tutorial/hints/tutorial_hard_hint_controller.h"
#include "game/ui/tutorial/hints/tutorial_hint_view.h"
#include "support/harness.h"

namespace nebrix {
namespace {

engine::Canvas& CanvasOf(const engine::Node& screen, std::string_view name) {
    return screen.Find(name)->Require<engine::Canvas>();
}

// A fade that was not created yet counts as not dark.
bool IsDark() {
    const engine::Node* fade = engine::World::persistent().Find("TutorialFade");
    return fade && fade->IsActive();
}

// A stage lifts its button twice (the check at the start, then the stage's own event), and the next stage's button
// may be lifted before the last one is put back.
TEST(TutorialHardHints, AButtonLiftedTwiceGoesBackAndTheDarkStaysWhileAnotherIsLifted) {
    TutorialHardHintController hardHints(engine::Template<>("tutorial/fade"));
    // Play has a sort order of its own and Shop has none, so both ways of restoring are covered:
    // back to 5, and back to no order.
    const engine::Node& menu = harness::Spawn("children: [{name: Play, Canvas: {order: 5}}, {name: Shop, Canvas: {}}]");
    engine::Canvas& play = CanvasOf(menu, "Play");
    engine::Canvas& shop = CanvasOf(menu, "Shop");

    hardHints.Show(play);
    hardHints.Show(play);
    hardHints.Show(shop);
    const int fadeOrder = CanvasOf(engine::World::persistent(), "TutorialFade").sortOrder();
    EXPECT_GT(play.sortOrder(), fadeOrder);
    EXPECT_GT(shop.sortOrder(), fadeOrder);

    // Lifts are not counted: one Close undoes both calls to Show, and the order restored is 5, not
    // the raised one seen by the second Show.
    hardHints.Close(play);
    EXPECT_EQ(play.sortOrder(), 5);
    EXPECT_TRUE(IsDark());
    // Closing a button that is already back must not take the dark from Shop.
    hardHints.Close(play);
    EXPECT_TRUE(IsDark());

    hardHints.Close(shop);
    EXPECT_FALSE(shop.HasSortOrder());
    EXPECT_FALSE(IsDark());
}

// A screen that is left while its button is lit takes the button with it.
TEST(TutorialHardHints, TheDarkGoesWithTheLastLitButtonThatIsLeft) {
    TutorialHardHintController hardHints(engine::Template<>("tutorial/fade"));
    engine::Node& left = harness::Spawn("Canvas: {}");
    const engine::Node& menu = harness::Spawn("Canvas: {}");
    hardHints.Show(left.Require<engine::Canvas>());
    left.Destroy();
    harness::RunFrames();

    // If the destroyed button still counted as lifted, the fade would stay after this one is
    // closed.
    hardHints.Show(menu.Require<engine::Canvas>());
    hardHints.Close(menu.Require<engine::Canvas>());
    EXPECT_FALSE(IsDark());
}

struct TutorialHintBubble : testing::Test {
    void SetUp() override {
        const engine::Node& button = harness::Spawn("children: [{use: tutorial/hint, with: {object: MainMenuPlay}}]");
        hint = button.Find("TutorialHint/HintView")->Get<TutorialHintView>();
    }

    // Both parts are needed, because a closing bubble is no longer open while its node remains
    // active for a while.
    bool IsShown() const { return hint->isOpen() && hint->node().IsActive(); }

    engine::Ref<TutorialHintView> hint;
};

TEST_F(TutorialHintBubble, AShowWhileItClosesKeepsItOpen) {
    hint->Show();
    harness::RunSeconds(0.5f);
    hint->Hide();
    harness::RunFrames(2);
    EXPECT_TRUE(hint->node().IsActive());
    // This Show must cancel the switching off at the end of the close; the half second that
    // follows is long enough for it to strike.
    hint->Show();
    harness::RunSeconds(0.5f);
    EXPECT_TRUE(IsShown());
}

TEST_F(TutorialHintBubble, AHideWhileItClosesChangesNothing) {
    hint->Show();
    harness::RunSeconds(0.5f);
    hint->Hide();
    hint->Hide();
    harness::RunSeconds(0.5f);
    EXPECT_FALSE(hint->isOpen());
    EXPECT_FALSE(hint->node().IsActive());
    // One frame is enough to see that the doubled Hide left nothing behind that would shut the
    // bubble again.
    hint->Show();
    harness::RunFrames(1);
    EXPECT_TRUE(IsShown());
}

}  // namespace
}  // namespace nebrix
