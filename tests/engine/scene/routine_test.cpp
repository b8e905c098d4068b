#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "support/harness.h"

namespace engine {
namespace {

using harness::RunFrames;
using harness::RunSeconds;

std::string trace;

Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace += note;
}

Routine Tick(
    std::string note, std::function<void()> eachTime = [] {}) {
    while (true) {
        eachTime();
        trace += note;
        co_await NextFrame();
    }
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine Nest() {
    co_await NoteAfter(NextFrame(), "a");
    co_await Routine();
    co_await All({Runner::Start(NoteAfter(Seconds(0.2f), "c")), Runner::Start(NoteAfter(Seconds(0.1f), "b"))});
    trace += co_await RunOnWorker([] { return "d"; });
    co_await Tween::Timer(nullptr, 0.1f).OnComplete([] { trace += "e"; });
    co_await Throw();
    trace += "never";
}

Component& NewComponent() {
    return harness::Spawn("name: Owner").Add<Component>();
}

class Routines : public testing::Test {
protected:
    Routines() { trace.clear(); }
};

TEST_F(Routines, RunsAtOnceAndResumesInStartOrderAtItsPointOfTheFrame) {
    Runner::Start(NoteAfter(EndOfFrame(), "end "));
    Runner::Start(NoteAfter(PhysicsStep(), "physics "));
    Runner::Start(NoteAfter(Seconds(0), "first "));
    Runner::Start(NoteAfter(NextFrame(), "second "));
    Runner::Start(NoteAfter(Until([] { return true; }), "now "));
    EXPECT_EQ(trace, "now ");
    RunFrames(2);
    EXPECT_EQ(trace, "now first second end physics ");
}

TEST_F(Routines, OnlyRealWaitsPassAtTimeScaleZero) {
    Time::SetScale(0);
    Runner::Start(NoteAfter(Seconds(1), "scaled"));
    Runner::Start(NoteAfter(RealSeconds(1), "real"));
    RunFrames(59);
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "real");
}

TEST_F(Routines, NestsAndAnErrorEndsTheWholeChain) {
    harness::ExpectError("a routine of Component on Owner: boom");
    const RoutineHandle routine = NewComponent().StartRoutine(Nest());
    RunSeconds(1);
    EXPECT_EQ(trace, "abcde");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, SurvivesItsComponentsDisablingButNotItsNodesDeactivation) {
    Component& owner = NewComponent();
    owner.StartRoutine(Tick("a"));
    owner.SetEnabled(false);
    RunFrames();
    owner.node().SetActive(false);
    owner.StartRoutine(Tick("never"));
    owner.node().SetActive(true);
    owner.StartRoutine(Tick("b", [&] { owner.node().SetActive(false); }));
    RunFrames(3);
    EXPECT_EQ(trace, "aab");
}

TEST_F(Routines, StopsItselfAtItsNextWaitAndLetsGoOfWhatItKeptAlive) {
    RoutineHandle self;
    auto kept = std::make_shared<int>();
    const std::weak_ptr<int> watcher = kept;
    self = Runner::Start(Tick("a", [&] { self.Stop(); }), std::move(kept));
    EXPECT_FALSE(watcher.expired());
    RunFrames(3);
    EXPECT_EQ(trace, "aa");
    EXPECT_TRUE(watcher.expired());
}

}  // namespace
}  // namespace engine
