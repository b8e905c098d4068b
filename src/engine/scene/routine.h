#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/workers.h"

namespace engine {

struct Fiber;

/// A function that waits with `co_await`. Calling it runs nothing: start it (Component::StartRoutine, Runner), or
/// `co_await` it from another routine, which runs it in place. It takes its arguments by value and is never a
/// capturing lambda, because it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Fiber* fiber = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

private:
    friend struct Fiber;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, ScaledTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition{};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame is drawn; from there, after the next one.
Wait EndOfFrame();
/// After the next physics step, so never while the time scale is 0.
Wait PhysicsStep();
/// Timed waits last at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine. `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<Fiber> _fiber;
};

/// Waits until all of them have ended.
Wait All(std::vector<RoutineHandle> routines);

template <class Result>
auto operator co_await(Task<Result> task) {
    struct Awaiter : Wait {
        Task<Result> task;
        Result await_resume() const { return task.Get(); }
    };
    return Awaiter{Until([task] { return task.IsDone(); }), task};
}

/// Runs routines that belong to no scene. A started routine runs at once up to its first wait; waiting routines
/// resume in the order they were started.
class Runner {
public:
    /// Lives until it ends or is stopped, and holds `keepAlive` that long.
    static RoutineHandle Start(Routine routine, std::shared_ptr<void> keepAlive = {});
    /// Also ends when `owner` is gone.
    static RoutineHandle StartFor(const Object& owner, Routine routine);

    /// Calls once, in the next frame or after so many real seconds.
    static RoutineHandle Later(std::function<void()> call, float realSeconds = 0);

    // For the frame loop.
    static void ResumeAfterPhysicsStep();
    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();
    static void StopAll();
};

}  // namespace engine
