#include "engine/scene/routine.h"

#include <algorithm>
#include <bit>
#include <queue>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// What the passes over the routines read of one, kept in a short record of its own.
struct Turn {
    /// Frame lengths add up with rounding errors; a wait that is over by all but this much is over.
    static constexpr double kTolerance = 1e-5;

    std::shared_ptr<Fiber> fiber;
    Handle owner;
    Wait::Kind kind = Wait::Kind::Frame;
    bool executing = false;
    bool ended = false;
    /// Listed where the pass that may resume it will look.
    bool listed = false;
    int64_t waitFrame = 0;
    double wakeTime = 0;

    /// False only when the wait is certainly not over; a condition has yet to be asked.
    bool MayBeDueAfterUpdate(int64_t frame, double now, double realNow) const {
        switch (kind) {
            case Wait::Kind::Frame: return frame > waitFrame;
            case Wait::Kind::ScaledTime: return now >= wakeTime && frame > waitFrame;
            case Wait::Kind::RealTime: return realNow >= wakeTime && frame > waitFrame;
            case Wait::Kind::Condition: return true;
            default: return false;
        }
    }
};

/// Indices of turns, which a pass takes in ascending order, that is in start order.
class TurnSet {
public:
    void Add(size_t index) {
        if (index / 64 >= _words.size()) _words.resize(index / 64 + 1);
        _words[index / 64] |= uint64_t{1} << (index % 64);
    }

    /// Those below `end`.
    template <class Visit>
    void ForEach(size_t end, const Visit& visit) const {
        for (size_t word = 0; word < _words.size() && word * 64 < end; ++word) {
            for (uint64_t bits = _words[word]; bits != 0; bits &= bits - 1) {
                const size_t index = word * 64 + static_cast<size_t>(std::countr_zero(bits));
                if (index >= end) return;
                visit(index);
            }
        }
    }

private:
    std::vector<uint64_t> _words;
};

/// Timed waits, the soonest over first.
class Timers {
public:
    void Add(double wakeTime, size_t index) { _queue.push({wakeTime, index}); }

    void TakeDue(double now, TurnSet& due) {
        for (; !_queue.empty() && _queue.top().wakeTime <= now; _queue.pop()) due.Add(_queue.top().index);
    }

private:
    struct Timer {
        double wakeTime;
        size_t index;
        bool operator>(const Timer& other) const { return wakeTime > other.wakeTime; }
    };
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> _queue;
};

/// Each waiting routine is listed once, where the pass that may resume it looks, so that a pass reads only the
/// routines that it may resume. One whose owner has gone is stopped when its wait would be over.
struct Schedule {
    /// In start order. Ended routines are dropped in bulk, so that few records move.
    std::vector<Turn> turns;
    size_t ended = 0;

    TurnSet afterUpdate;
    TurnSet afterPhysicsStep;
    TurnSet atEndOfFrame;
    Timers scaledTime;
    Timers realTime;

    void List(size_t index) {
        Turn& turn = turns[index];
        turn.listed = true;
        switch (turn.kind) {
            case Wait::Kind::Frame:
            case Wait::Kind::Condition: return afterUpdate.Add(index);
            case Wait::Kind::ScaledTime: return scaledTime.Add(turn.wakeTime, index);
            case Wait::Kind::RealTime: return realTime.Add(turn.wakeTime, index);
            case Wait::Kind::PhysicsStep: return afterPhysicsStep.Add(index);
            case Wait::Kind::EndOfFrame: return atEndOfFrame.Add(index);
        }
    }

    /// After the records have moved.
    void ListAfresh() {
        afterUpdate = afterPhysicsStep = atEndOfFrame = {};
        scaledTime = realTime = {};
        for (size_t i = 0; i < turns.size(); ++i) List(i);
    }
};

Schedule& TheSchedule() {
    // Never destroyed: a routine's locals may refer to any other static.
    static auto& schedule = *new Schedule;
    return schedule;
}

std::vector<Turn>& Turns() {
    return TheSchedule().turns;
}

}  // namespace

/// A started routine with all the routines that it is running in place.
struct Fiber {
    /// Declared before the routine, so that it outlives the routine's locals.
    std::shared_ptr<void> keepAlive;
    Routine root;
    Routine::Frame innermost;
    Wait wait;
    /// Its record's index in Turns().
    size_t place = 0;

    Turn& turn() const { return Turns()[place]; }

    void Begin() {
        innermost = root._frame;
        innermost.promise().fiber = this;
        Execute([] { return true; });
    }

    void Suspend(Routine::Frame frame, Wait&& next) {
        innermost = frame;
        wait = std::move(next);
        Turn& record = turn();
        record.kind = wait.kind;
        record.waitFrame = Time::frame();
        record.wakeTime =
            (wait.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now()) + wait.seconds - Turn::kTolerance;
        TheSchedule().List(place);
    }

    void Resume() {
        Execute([this] { return wait.kind != Wait::Kind::Condition || wait.condition(); });
    }

    void Stop() {
        if (!std::exchange(turn().ended, true)) ++TheSchedule().ended;
        if (turn().executing) return;
        wait = {};
        root = {};
        keepAlive.reset();
    }

private:
    // The routine may start others, which moves the records: none is held across a call.
    template <class IsDue>
    void Execute(IsDue isDue) {
        bool suspended = false;
        turn().executing = true;
        Guard(
            [&] {
                if (isDue() && !turn().ended) innermost.resume();
                if (root._frame.done()) root.await_resume();
                suspended = !root._frame.done();
            },
            [this] { return "a routine of " + DescribeOwner(turn().owner); });
        turn().executing = false;
        if (turn().ended || !suspended) Stop();
    }
};

namespace {

RoutineHandle StartFiber(Routine routine, Handle owner, std::shared_ptr<void> keepAlive,
                         std::vector<RoutineHandle>* group = nullptr) {
    if (!routine) return {};
    const auto fiber = std::make_shared<Fiber>();
    fiber->keepAlive = std::move(keepAlive);
    fiber->root = std::move(routine);
    fiber->place = Turns().size();
    Turns().push_back({.fiber = fiber, .owner = owner});
    if (group) group->emplace_back(fiber);
    fiber->Begin();
    return RoutineHandle(fiber);
}

/// Resumes the listed routines whose wait is over. What stays waiting is listed again, where it was.
template <class IsDue>
void Resume(TurnSet& listed, IsDue isDue) {
    Schedule& schedule = TheSchedule();
    const TurnSet taken = std::exchange(listed, {});
    // Routines started during the pass have had their turn already.
    taken.ForEach(schedule.turns.size(), [&](size_t i) {
        Turn& turn = schedule.turns[i];
        turn.listed = false;
        if (turn.ended || turn.executing) return;
        if (turn.owner.IsExpired()) return turn.fiber->Stop();
        if (isDue(turn) && World::MayRun(turn.owner)) turn.fiber->Resume();
        if (!schedule.turns[i].ended && !schedule.turns[i].listed) schedule.List(i);
    });
}

/// Once most records are of ended routines.
void DropEnded() {
    Schedule& schedule = TheSchedule();
    auto& turns = schedule.turns;
    if (schedule.ended == 0 || 2 * schedule.ended < turns.size()) return;
    std::erase_if(turns, [](const Turn& turn) { return turn.ended; });
    schedule.ended = 0;
    for (size_t i = 0; i < turns.size(); ++i) turns[i].fiber->place = i;
    schedule.ListAfresh();
}

Routine CallLater(std::function<void()> call, float realSeconds) {
    co_await RealSeconds(realSeconds);
    call();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().fiber = caller.promise().fiber;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    if (promise.caller) return promise.caller;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().fiber->Suspend(frame, std::move(*this));
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait All(std::vector<RoutineHandle> routines) {
    return Until(
        [routines = std::move(routines)] { return std::ranges::none_of(routines, &RoutineHandle::IsRunning); });
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && !fiber->turn().ended && !fiber->turn().owner.IsExpired();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock(); fiber && !fiber->turn().ended) fiber->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([routine = *this] { return !routine.IsRunning(); });
}

RoutineHandle Runner::Start(Routine routine, std::shared_ptr<void> keepAlive) {
    return StartFiber(std::move(routine), {}, std::move(keepAlive));
}

RoutineHandle Runner::StartFor(const Object& owner, Routine routine) {
    return StartFiber(std::move(routine), owner.handle(), nullptr);
}

RoutineHandle Runner::Later(std::function<void()> call, float realSeconds) {
    return Start(CallLater(std::move(call), realSeconds));
}

void Runner::ResumeAfterPhysicsStep() {
    Resume(TheSchedule().afterPhysicsStep, [](const Turn&) { return true; });
}

void Runner::ResumeAfterUpdate() {
    const int64_t frame = Time::frame();
    const double now = Time::now();
    const double realNow = Time::realNow();
    Schedule& schedule = TheSchedule();
    schedule.scaledTime.TakeDue(now, schedule.afterUpdate);
    schedule.realTime.TakeDue(realNow, schedule.afterUpdate);
    Resume(schedule.afterUpdate, [&](const Turn& turn) { return turn.MayBeDueAfterUpdate(frame, now, realNow); });
}

void Runner::ResumeAtEndOfFrame() {
    Resume(TheSchedule().atEndOfFrame, [](const Turn&) { return true; });
    DropEnded();
}

void Runner::StopAll() {
    for (size_t i = 0; i < Turns().size(); ++i) RoutineHandle(Turns()[i].fiber).Stop();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node().IsActive() || _destroyed) return {};
    std::erase_if(_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    // Listed before it runs, in case its first lines deactivate the node.
    return StartFiber(std::move(routine), handle(), nullptr, &_routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace engine
