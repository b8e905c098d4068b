#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine {

/// A started routine with all the routines that it is running in place.
struct Fiber {
    /// Frame lengths add up with rounding errors; a wait that is over by all but this much is over.
    static constexpr double kTolerance = 1e-5;

    /// Declared before the routine, so that it outlives the routine's locals.
    std::shared_ptr<void> keepAlive;
    Routine root;
    Routine::Frame innermost;
    Handle owner;

    Wait wait;
    int64_t waitFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool ended = false;

    void Begin() {
        innermost = root._frame;
        innermost.promise().fiber = this;
        Execute([] { return true; });
    }

    void Suspend(Routine::Frame frame, Wait&& next) {
        innermost = frame;
        wait = std::move(next);
        waitFrame = Time::frame();
        wakeTime = (wait.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now()) + wait.seconds - kTolerance;
    }

    /// False only when the wait is certainly not over; a condition has yet to be asked.
    bool MayBeDueAfterUpdate() const {
        switch (wait.kind) {
            case Wait::Kind::Frame: return Time::frame() > waitFrame;
            case Wait::Kind::ScaledTime: return Time::now() >= wakeTime && Time::frame() > waitFrame;
            case Wait::Kind::RealTime: return Time::realNow() >= wakeTime && Time::frame() > waitFrame;
            case Wait::Kind::Condition: return true;
            default: return false;
        }
    }

    void Resume() {
        Execute([this] { return wait.kind != Wait::Kind::Condition || wait.condition(); });
    }

    void Stop() {
        ended = true;
        if (executing) return;
        wait = {};
        root = {};
        keepAlive.reset();
    }

private:
    template <class IsDue>
    void Execute(IsDue isDue) {
        bool suspended = false;
        executing = true;
        Guard(
            [&] {
                if (isDue() && !ended) innermost.resume();
                if (root._frame.done()) root.await_resume();
                suspended = !root._frame.done();
            },
            [this] { return "a routine of " + DescribeOwner(owner); });
        executing = false;
        if (ended || !suspended) Stop();
    }
};

namespace {

/// In start order.
std::vector<std::shared_ptr<Fiber>>& Fibers() {
    // Never destroyed: a routine's locals may refer to any other static.
    static auto& fibers = *new std::vector<std::shared_ptr<Fiber>>;
    return fibers;
}

RoutineHandle StartFiber(Routine routine, Handle owner, std::shared_ptr<void> keepAlive,
                         std::vector<RoutineHandle>* group = nullptr) {
    if (!routine) return {};
    const auto fiber = std::make_shared<Fiber>();
    fiber->keepAlive = std::move(keepAlive);
    fiber->root = std::move(routine);
    fiber->owner = owner;
    Fibers().push_back(fiber);
    if (group) group->emplace_back(fiber);
    fiber->Begin();
    return RoutineHandle(fiber);
}

template <class IsWaitingHere>
void ResumeWhere(IsWaitingHere isWaitingHere) {
    const auto& fibers = Fibers();
    // Routines started during the pass have had their turn already.
    for (size_t i = 0, count = fibers.size(); i < count; ++i) {
        Fiber& fiber = *fibers[i];
        if (fiber.ended || fiber.executing || !isWaitingHere(fiber)) continue;
        if (fiber.owner.IsExpired()) {
            fiber.Stop();
        } else if (World::MayRun(fiber.owner)) {
            fiber.Resume();
        }
    }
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
    return fiber && !fiber->ended && !fiber->owner.IsExpired();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock(); fiber && !fiber->ended) fiber->Stop();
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
    ResumeWhere([](const Fiber& fiber) { return fiber.wait.kind == Wait::Kind::PhysicsStep; });
}

void Runner::ResumeAfterUpdate() {
    ResumeWhere([](const Fiber& fiber) { return fiber.MayBeDueAfterUpdate() || fiber.owner.IsExpired(); });
}

void Runner::ResumeAtEndOfFrame() {
    ResumeWhere([](const Fiber& fiber) { return fiber.wait.kind == Wait::Kind::EndOfFrame; });
    std::erase_if(Fibers(), [](const auto& fiber) { return fiber->ended; });
}

void Runner::StopAll() {
    for (size_t i = 0; i < Fibers().size(); ++i) RoutineHandle(Fibers()[i]).Stop();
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
