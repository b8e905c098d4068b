/*
 * Checks when coroutines run, what they wait for and what ends them. Small routines add letters or
 * words to a shared string, so its content shows both the order and the number of resumptions. A
 * routine runs at once up to its first wait, and the runner then resumes it at the matching point
 * of a frame. The tests stop routines through their owner, their handle or an error.
 */
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "support/harness.h"

namespace engine {
namespace {

using harness::RunFrames;
using harness::RunSeconds;

std::string trace;

// The parameters are taken by value, since the coroutine outlives the call and references to
// temporaries would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace += note;
}

Routine Tick(
    std::string note, std::function<void()> eachTime = [] {}) {
    while (true) {
        // Runs before the note, so a routine stopped from in here still writes this round's note
        // and ends at the wait below.
        eachTime();
        trace += note;
        co_await NextFrame();
    }
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// Awaits one thing of each kind in turn. An empty routine passes straight through, and All lets
// both timers run together, so b at 0.1 comes before c at 0.2.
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
    // The second ends sooner, but waits for its turn.
    Runner::Start(NoteAfter(Seconds(0.01f), "first "));
    Runner::Start(NoteAfter(Seconds(0), "second "));
    Runner::Start(NoteAfter(NextFrame(), "third "));
    Runner::Start(NoteAfter(Until([] { return true; }), "now "));
    EXPECT_EQ(trace, "now ");
    RunFrames(2);
    // At 60 frames and 50 physics steps a second, the first frame of 0.017 seconds is shorter than
    // a step of 0.02. The physics wait therefore ends only in the second frame, after the first
    // one's end.
    EXPECT_EQ(trace, "now first second third end physics ");
}

TEST_F(Routines, NeverResumesOnceItsOwnerIsGone) {
    Component& owner = NewComponent();
    const std::vector<RoutineHandle> routines{Runner::StartFor(owner, Tick("a")),
                                              Runner::StartFor(owner, NoteAfter(Seconds(0.1f), "never")),
                                              Runner::StartFor(owner, NoteAfter(PhysicsStep(), "never"))};
    // Keeps the timer and the physics wait pending while the owner goes, so that both would come
    // due once time runs again.
    Time::SetScale(0);
    owner.node().Destroy();
    RunFrames();
    EXPECT_TRUE(std::ranges::none_of(routines, &RoutineHandle::IsRunning));
    Time::SetScale(1);
    RunSeconds(0.5f);
    // One note from the start and one from the owner's last frame.
    EXPECT_EQ(trace, "aa");
}

TEST_F(Routines, OnlyRealWaitsPassAtTimeScaleZero) {
    Time::SetScale(0);
    Runner::Start(NoteAfter(Seconds(1), "scaled"));
    Runner::Start(NoteAfter(RealSeconds(1), "real"));
    // 59 frames fall one short of a second, and the next completes it.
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
    // An inactive node starts no routine, so not even the first note appears.
    owner.StartRoutine(Tick("never"));
    owner.node().SetActive(true);
    // Deactivates the owner during the first run: "b" is still noted, and nothing follows it.
    owner.StartRoutine(Tick("b", [&] { owner.node().SetActive(false); }));
    RunFrames(3);
    EXPECT_EQ(trace, "aab");
}

TEST_F(Routines, StopsItselfAtItsNextWaitAndLetsGoOfWhatItKeptAlive) {
    RoutineHandle self;
    auto kept = std::make_shared<int>();
    const std::weak_ptr<int> watcher = kept;
    // The first run happens inside Start, before self is assigned, so that Stop reaches no
    // routine. The second run stops it, which makes two notes.
    self = Runner::Start(Tick("a", [&] { self.Stop(); }), std::move(kept));
    EXPECT_FALSE(watcher.expired());
    RunFrames(3);
    EXPECT_EQ(trace, "aa");
    EXPECT_TRUE(watcher.expired());
}

}  // namespace
}  // namespace engine
