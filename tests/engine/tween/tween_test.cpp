/*
 * Checks tweens by running time forward and comparing the position of one node with values worked
 * out by hand. SlideTo moves it evenly along X, ExpectAfter advances the clock from wherever the
 * last check left it, and Note records callbacks in a string. The tests cover delays, loops,
 * sequences, early completion and the death of the target.
 */
#include "engine/base/time.h"
#include "engine/tween/motions.h"
#include "support/harness.h"

namespace engine {
namespace {

using harness::RunSeconds;

class TweenTest : public testing::Test {
protected:
    Tween SlideTo(float end, float seconds) { return MoveTo(*node, {end, 0, 0}, seconds).Ease(Ease::Linear); }
    std::function<void()> Note(const char* note) {
        return [this, note] { trace += note; };
    }
    // The time is relative, so successive calls add up.
    void ExpectAfter(float seconds, float x) {
        RunSeconds(seconds);
        EXPECT_NEAR(node->position().x, x, 1e-3f) << "at " << Time::realNow();
    }

    Ref<Node> node = harness::Spawn("name: Mover");
    std::string trace;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Steps of a thousandth may change the value by at most 0.05, which rules out jumps
            // but allows overshoot.
            ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05f) << EnumName(ease) << i;
        }
    }
    EXPECT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelay) {
    SlideTo(10, 1).Delay(0.5f).OnStart(Note("start ")).OnComplete(Note("done"));
    RunSeconds(0.25f);
    node->SetPosition({2, 0, 0});
    // One second in, the tween is half way after its delay. It runs from the moved position: 2 +
    // (10 - 2) / 2 = 6.
    ExpectAfter(0.75f, 6);
    EXPECT_EQ(trace, "start ");
    ExpectAfter(0.5f, 10);
    EXPECT_EQ(trace, "start done");
}

TEST_F(TweenTest, FromJumpsAtOnceAndACurveMayOvershoot) {
    // From puts the node at 10 and runs back to 0. The curve's 1.2 at half time overshoots: 10 -
    // 10 * 1.2 = -2.
    SlideTo(10, 1).From().Ease(LoadValue<Curve>(DataNode::Parse("[[0, 0], [0.5, 1.2], [1, 1]]", "curve")));
    ExpectAfter(0, 10);
    ExpectAfter(0.5f, -2);
    ExpectAfter(0.5f, 0);
}

TEST_F(TweenTest, LoopsBackAndForthInRealTime) {
    Time::SetScale(0);
    const Tween tween = SlideTo(4, 1).Loops(4, LoopType::Yoyo).Unscaled().OnLoop(Note("."));
    // The second loop runs backwards, and a quarter of it takes 4 down to 3.
    ExpectAfter(1.25f, 3);
    ExpectAfter(1, 1);
    ExpectAfter(2, 0);
    EXPECT_EQ(trace, "....");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnInEveryLoop) {
    // One loop lasts 3 seconds: a slide, a pause and a slide. The scaling runs beside the first
    // slide, and the empty timers only mark the start and end of the loop.
    Sequence(node.get())
        .Append(Tween::Timer(nullptr, 0).OnComplete(Note("<")))
        .Append(SlideTo(2, 1))
        .Join(ScaleTo(*node, 3, 0.5f))
        .Append(Tween::Timer(nullptr, 1))
        .Append(SlideTo(10, 1))
        .Append(Tween::Timer(nullptr, 0).OnComplete(Note(">")))
        .Loops(2)
        .OnComplete(Note("done"));
    ExpectAfter(0.5f, 1);
    EXPECT_EQ(node->localScale(), Vec3(3));
    ExpectAfter(2, 6);
    // At 3.5 seconds the second loop is half way through its first slide. It starts from 0 again,
    // as continuing from 10 would give 6.
    ExpectAfter(1, 1);
    EXPECT_EQ(trace, "<><");
    ExpectAfter(3, 10);
    EXPECT_EQ(trace, "<><>done");
}

TEST_F(TweenTest, ASequenceRunsBackwardsInAYoyo) {
    Sequence(node.get()).Append(SlideTo(2, 1)).Append(SlideTo(10, 1)).Loops(Tween::kForever, LoopType::Yoyo);
    // The sequence turns at 2 seconds, so at 2.5 it is half way back from 10 to 2. At 3.5 it is
    // half way from 2 to 0.
    ExpectAfter(2.5f, 6);
    ExpectAfter(1, 1);
    ExpectAfter(2, 6);
}

TEST_F(TweenTest, CompletesOrDiesByTarget) {
    SlideTo(1, 1).OnComplete(Note("skipped "));
    Tween::CompleteAllOf(*node, Callbacks::Skip);
    ExpectAfter(0, 1);
    // The callback starts a new tween while all are being completed. That one must run normally,
    // so it is at 3 half a second later and not already at 4.
    SlideTo(2, 1).OnComplete([this] { SlideTo(4, 1).OnComplete(Note("killed ")); });
    Tween::CompleteAllOf(*node);
    ExpectAfter(0.5f, 3);
    Tween::KillAllOf(*node);
    ExpectAfter(1, 3);

    const Tween orphan = SlideTo(9, 1).OnComplete(Note("orphaned"));
    node->Destroy();
    RunSeconds(2);
    EXPECT_FALSE(orphan.IsActive());
    // Neither killing nor losing the target calls OnComplete.
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, FlourishesEndWhereTheyShould) {
    JumpTo(*node, {4, 0, 0}, 3, 1, 1);
    PunchScale(*node, Vec3(0.5f), 1);
    ExpectAfter(0.5f, 2);
    // A single jump peaks at half time.
    EXPECT_NEAR(node->position().y, 3, 1e-3f);
    ExpectAfter(0.5f, 4);
    // Exact comparisons, so that no rounding leftovers build up when such effects are repeated.
    EXPECT_EQ(node->position().y, 0);
    EXPECT_EQ(node->localScale(), Vec3(1));

    ShakeScale(*node, Vec3(0.3f), 1);
    RunSeconds(0.5f);
    EXPECT_NE(node->localScale(), Vec3(1));
    RunSeconds(0.5f);
    EXPECT_EQ(node->localScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
