/*
 * Plays animations on spawned nodes and reads back their scale or alpha after a set number of
 * frames or seconds. DoAnimation works through a list of segments, while ScaleAnimation is reached
 * through BaseAnimation and has to be handed to the Runner as a routine. Completion callbacks
 * record what gets reported and how often.
 */
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "game/core/animation/base_animation.h"
#include "game/core/animation/do_animation.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using engine::CanvasGroup;
using engine::Node;
using harness::RunFrames;
using harness::RunSeconds;
using harness::Spawn;

struct Veto final : engine::Component, IAnimationChecker {
    // Vetoes whichever segment names this component among its checkers.
    bool CheckAnimationSegment() const override { return false; }
};
ENGINE_COMPONENT(Veto);

float AlphaOf(const Node& node) {
    return node.Require<CanvasGroup>().alpha();
}

TEST(DoAnimation, StaggersTheChildrenThatItCanAnimateInRealTime) {
    engine::Time::SetScale(0);
    Node& list = Spawn(R"(
DoAnimation:
  type: children
  beforeStartDelayOffset: 0.2
  segments: [{type: GroupFadeToCurrent, beforeStartDelay: 0.1, duration: 1, ease: linear}]
children: [{CanvasGroup: {}}, {name: WithoutGroup}, {CanvasGroup: {alpha: 0.5}}]
)");
    int completions = 0;
    list.Require<DoAnimation>().Play([&] { ++completions; });
    // Play puts the start pose on at once, before the delay has passed or a frame has run.
    EXPECT_EQ(AlphaOf(list.child(2)), 0);
    RunSeconds(1);
    EXPECT_NEAR(AlphaOf(list.child(0)), 0.9f, 1e-3f);
    // A child without a CanvasGroup is skipped but keeps its place in the stagger: this one starts
    // at 0.1 + 2 * 0.2 = 0.5 seconds, is half done at 1 second, and half of 0.5 is 0.25.
    EXPECT_NEAR(AlphaOf(list.child(2)), 0.25f, 1e-3f);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(AlphaOf(list.child(2)), 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST(DoAnimation, ReportsOnlyTheLatestPlayAndALoopOnlyOnce) {
    Node& node =
        Spawn("DoAnimation: {isLoop: true, segments: [{type: Scale, start: 0, end: 2, duration: 1, ease: linear}]}");
    auto& animation = node.Require<DoAnimation>();
    std::string reports;
    animation.Play([&] { reports += "first"; });
    animation.Play([&] { reports += "second"; });
    // Kill(true) jumps to the end pose and reports, but the loop carries on afterwards.
    animation.Kill(true);
    EXPECT_EQ(node.localScale().x, 2);
    RunFrames();
    RunSeconds(2.5f);
    EXPECT_EQ(reports, "second");
    // Halfway through the third pass from 0 to 2.
    EXPECT_NEAR(node.localScale().x, 1, 1e-3f);
}

TEST(DoAnimation, ALoopWithEverySegmentLeftOutCompletesAtOnceAndWaitsAFrame) {
    Node& node = Spawn(R"(
Veto: {}
DoAnimation:
  isLoop: true
  segments: [{type: Scale, start: 0, end: 2, checkers: [.]}, {type: Scale, start: 0, end: 2, isEnable: false}]
)");
    bool completed = false;
    node.Require<DoAnimation>().Play([&] { completed = true; });
    EXPECT_TRUE(completed);
    // Passes without segments must give up the frame between them, or the loop would spin inside
    // one frame.
    RunFrames(3);
    EXPECT_EQ(node.localScale().x, 1);
}

TEST(DoAnimation, GoesOnAndReportsAfterItsComponentIsGone) {
    Node& root = Spawn(R"(
children:
  - {name: Star}
  - {name: Player, DoAnimation: [{type: Scale, target: Star, start: 0, end: 3, duration: 1}]}
)");
    bool completed = false;
    root.child(1).Require<DoAnimation>().Play([&] { completed = true; });
    // The tween moves Star, a sibling, so it can outlive the node that started it.
    root.child(1).Destroy();
    RunSeconds(1);
    EXPECT_EQ(root.child(0).localScale().x, 3);
    EXPECT_TRUE(completed);
}

TEST(BaseAnimation, OvershootsOnTheWayAndEndsOnItsEndPoseEvenWhenDisabled) {
    Node& node = Spawn("ScaleAnimation: {curve: Overshoot, duration: 1, startScale: 0, endScale: 2, isLoop: true}");
    int passes = 0;
    engine::Runner::Start(node.Require<BaseAnimation>().StartAnimation([&] { ++passes; }));
    RunSeconds(0.7f);
    EXPECT_GT(node.localScale().x, 2);
    RunSeconds(1.5f);
    // The scale is below 2 again, so a new pass is running.
    EXPECT_EQ(passes, 1);
    EXPECT_LT(node.localScale().x, 2);
    node.SetActive(false);
    EXPECT_EQ(node.localScale().x, 2);
}

}  // namespace
}  // namespace nebrix
