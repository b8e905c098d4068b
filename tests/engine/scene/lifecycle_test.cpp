/*
 * Checks the order in which nodes and components go through their steps, across activation,
 * pausing, destruction, holds and scene changes. StepTracer appends each step it notes to a shared
 * string, which the tests compare with the expected sequence. TakeTrace empties that string as it
 * reads it, so every check sees just what happened since the last one. Spawning notes steps at
 * once, while start, update and late wait for a frame.
 */
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/harness.h"

namespace engine {
namespace {

using harness::RunFrames;
using harness::Spawn;

std::string trace;

std::string TakeTrace() {
    // Leaves the string empty, so call it with the result unused to drop steps that do not matter.
    return std::exchange(trace, "");
}

// Notes its steps under the name of its node. Physics steps are counted instead, since their
// number per frame varies and would make the trace hard to predict.
class StepTracer final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("hidesOnEnable", _hidesOnEnable);
        fields.Optional("friend", _friend);
    }

    int physicsSteps = 0;

private:
    void Note(std::string_view step) { trace += fmt::format("{}.{} ", node().name(), step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        // Deactivates the node from inside its own enabling, so the disable step is noted before
        // this call returns.
        if (_hidesOnEnable) node().SetActive(false);
    }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Comes before the note, so a dead friend ends this update with an error and leaves no
        // "update" in the trace.
        if (_friend.IsSet()) _friend->name();
        Note("update");
    }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    bool _hidesOnEnable = false;
    Ref<Node> _friend;
};
ENGINE_COMPONENT(StepTracer);

/// Each test reads only its own steps, not those of the shutdown that ended the last.
class Lifecycle : public testing::Test {
protected:
    Lifecycle() { trace.clear(); }
};

TEST_F(Lifecycle, RunsItsStepsInOrder) {
    const Ref<Node> a = Spawn("{name: a, StepTracer: {}, children: [{name: b, active: false, StepTracer: {}}]}");
    // The inactive b is created but not enabled.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start a.update a.late ");

    a->child(0).SetActive(true);
    // b was enabled and disabled with no frame in between, so it has not started. Its start comes
    // only with the next frame in which it is active.
    a->SetActive(false);
    RunFrames();
    a->SetActive(true);
    Application::SetPaused(true);
    EXPECT_EQ(TakeTrace(), "b.enable a.disable b.disable a.enable b.enable a.pause b.pause ");

    a->Destroy();
    // Destroy takes effect at the end of the frame, so the node still lives here and goes through
    // one more full frame.
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b.start a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, ANodeThatHidesItselfWhenEnabledNeverStarts) {
    Spawn("{name: a, StepTracer: {hidesOnEnable: true}, children: [{name: b, StepTracer: {}}]}");
    RunFrames();
    // b is created along with its parent, but the parent hides before b's turn to be enabled
    // comes.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable a.disable ");
}

TEST_F(Lifecycle, TimeScaleZeroStopsPhysicsAndDelayedDestructionButNotUpdates) {
    const Ref<StepTracer> tracer = Spawn("{name: a, StepTracer: {}}").Require<StepTracer>();
    // This delay counts scaled time: 1 second passes, the second at scale zero adds nothing, and
    // the last 0.5 completes the 1.5.
    tracer->node().DestroyAfter(1.5f);
    harness::RunSeconds(1);
    Time::SetScale(0);
    harness::RunSeconds(1);
    // One scaled second holds 50 physics steps of 0.02 seconds, and the stopped second adds none.
    EXPECT_EQ(tracer->physicsSteps, 50);
    TakeTrace();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update a.late ");

    Time::SetScale(1);
    harness::RunSeconds(0.5f);
    EXPECT_FALSE(tracer);
}

TEST_F(Lifecycle, ADeadReferenceIsLoggedWithItsUserAndTheFrameGoesOn) {
    Node& root = Spawn("{name: a, StepTracer: {friend: gone}, children: [{name: gone}, {name: b, StepTracer: {}}]}");
    root.child(0).Destroy();
    // The friend lasts until the end of this frame, so the first update to find it dead is in the
    // next one.
    RunFrames();
    TakeTrace();
    harness::ExpectError("StepTracer on a: used a Node that no longer exists");
    RunFrames();
    // Only a's own update is lost: b still updates, and a still gets its late step.
    EXPECT_EQ(TakeTrace(), "b.update a.late b.late ");
}

TEST_F(Lifecycle, AHoldRunsOnlyItsSheet) {
    Spawn("{name: game, StepTracer: {}}");
    RunFrames();
    Node& sheet = Spawn("{name: sheet, StepTracer: {}}");
    World::HoldFor(sheet);
    const double timeBefore = Time::now();
    TakeTrace();
    // The sheet has one last frame, during which game and the clock stand still. Its end lifts the
    // hold, so game runs in the frame after.
    sheet.Destroy();
    RunFrames();
    EXPECT_EQ(Time::now(), timeBefore);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "sheet.start sheet.update sheet.late sheet.disable sheet.destroy game.update game.late ");
}

TEST(Node, ReparentsWithOrWithoutItsWorldPose) {
    Node& parent = Spawn("{position: [10, 0, 0], rotation: 90, scale: 2, children: [{name: a}, {name: b}]}");
    Node& node = Spawn("{name: c, position: [10, 0, -4]}");
    node.SetParent(parent);
    // The node is 4 toward -Z from its parent. A quarter turn about Y points the parent's X axis
    // that way, and its scale of 2 halves the distance, which gives a local x of 2.
    EXPECT_LT(glm::distance(node.localPosition(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_NEAR(Angle(node.rotation(), kNoRotation), 0, 0.01f);
    EXPECT_EQ(node.worldScale(), Vec3(1));

    node.SetSiblingIndex(1);
    EXPECT_EQ(parent.child(2).name(), "b");
    parent.SetPosition({0, 5, 0});
    EXPECT_LT(glm::distance(node.position(), Vec3(0, 5, -4)), 1e-4f);
    // The node is a child of parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(node), std::logic_error);

    node.SetParent(World::scene(), Keep::LocalPose);
    // The local position (2, 0, 0) is kept as it is and now counts from the scene, so the node
    // jumps.
    EXPECT_LT(glm::distance(node.position(), Vec3(2, 0, 0)), 1e-4f);
}

TEST(Scenes, TheOldSceneGoesBeforeTheNewOneWakesAndKeptNodesStay) {
    harness::AddDataFile("scenes/90_Next", "StepTracer: {}");
    TakeTrace();  // what the nodes of earlier tests noted as they went
    // A disabled tracer notes no enable or disable, which leaves only its creation and destruction
    // in the trace.
    Spawn("{name: old, StepTracer: {enabled: false}}");
    const Ref<Node> kept = Spawn("name: kept");
    kept->KeepAcrossScenes();
    const Object listener;
    Scenes::onUnloaded().Connect(&listener, [] { trace += "unloaded "; });
    Scenes::onLoaded().Connect(&listener, [](int index) { trace += fmt::format("loaded{} ", index); });

    const SceneLoad load = Scenes::Load(90);
    ASSERT_TRUE(harness::RunUntil([&] { return load.IsDone(); }));
    // The loaded signal comes after the new nodes have started but before their first update.
    EXPECT_EQ(TakeTrace(),
              "old.create old.destroy unloaded Next.create Next.enable Next.start loaded90 Next.update Next.late ");
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace engine
