#include "engine/scene/routine.h"

#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// What the passes over the routines read of one, kept in a short record of its own: most routines sleep, and a pass
/// then reads nothing else of them.
struct Turn {
    /// Frame lengths add up with rounding errors; a wait that is over by all but this much is over.
    static constexpr double kTolerance = 1e-5;

    std::shared_ptr<Fiber> fiber;
    Handle owner;
    Wait::Kind kind = Wait::Kind::Frame;
    bool executing = false;
    bool ended = false;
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

struct Schedule {
    /// In start order. Ended routines are dropped in bulk, so that few records move.
    std::vector<Turn> turns;
    size_t ended = 0;
    /// Owners are asked after only while an object may have gone since they last were: up to this many have.
    uint64_t ownersCheckedAt = 0;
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
    // Lets the next pass ask after it, as it would after an owner that has gone since.
    if (owner.IsExpired()) TheSchedule().ownersCheckedAt = std::numeric_limits<uint64_t>::max();
    if (group) group->emplace_back(fiber);
    fiber->Begin();
    return RoutineHandle(fiber);
}

template <class IsWaitingHere>
void ResumeWhere(IsWaitingHere isWaitingHere) {
    const auto& turns = Turns();
    // Routines started during the pass have had their turn already.
    for (size_t i = 0, count = turns.size(); i < count; ++i) {
        const Turn& turn = turns[i];
        if (turn.ended || turn.executing || !isWaitingHere(turn)) continue;
        Fiber& fiber = *turn.fiber;
        if (turn.owner.IsExpired()) {
            fiber.Stop();
        } else if (World::MayRun(turn.owner)) {
            fiber.Resume();
        }
    }
}

/// Once most records are of ended routines.
void DropEnded() {
    Schedule& schedule = TheSchedule();
    auto& turns = schedule.turns;
    if (schedule.ended == 0 || 2 * schedule.ended < turns.size()) return;
    std::erase_if(turns, [](const Turn& turn) { return turn.ended; });
    schedule.ended = 0;
    for (size_t i = 0; i < turns.size(); ++i) turns[i].fiber->place = i;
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
    ResumeWhere([](const Turn& turn) { return turn.kind == Wait::Kind::PhysicsStep; });
}

void Runner::ResumeAfterUpdate() {
    const int64_t frame = Time::frame();
    const double now = Time::now();
    const double realNow = Time::realNow();
    uint64_t& checkedAt = TheSchedule().ownersCheckedAt;
    const uint64_t goneAtStart = Object::goneCount();
    ResumeWhere([&](const Turn& turn) {
        return turn.MayBeDueAfterUpdate(frame, now, realNow) ||
               (Object::goneCount() != checkedAt && turn.owner.IsExpired());
    });
    // What goes during the pass is asked after in the next.
    checkedAt = goneAtStart;
}

void Runner::ResumeAtEndOfFrame() {
    ResumeWhere([](const Turn& turn) { return turn.kind == Wait::Kind::EndOfFrame; });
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
