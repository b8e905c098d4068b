#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace engine {

/// The thread pool. Work touches no Object, Ref or Dice: give it a copy of what it reads.
class Workers {
public:
    /// Runs `work` on a worker, then `done` on the main thread at the start of a later frame.
    static void Submit(std::function<void()> work, std::function<void()> done);
    /// Runs `call` on the main thread at the start of the next frame. Any thread may post.
    static void PostToMain(std::function<void()> call);

    /// With this on, every frame first waits for all work, so that a result always arrives on the same frame.
    static void SetLockstep(bool lockstep);
    /// Blocks until no work is queued or running.
    static void Drain();
    /// For a shutdown: drains, and drops every result that is still to be delivered, which belongs to the run that
    /// ends.
    static void DrainAndForget();
    /// For the frame loop: runs what is due on the main thread.
    static void Deliver();
};

/// The result of work on the pool. Poll it, or `co_await` it in a routine. Dropping it abandons the result.
template <class Result>
class Task {
public:
    Task() = default;

    template <class Work>
    static Task Start(Work work) {
        Task task;
        task._state = std::make_shared<State>();
        Workers::Submit([state = task._state, work = std::move(work)]() mutable { state->Run(work); },
                        [state = task._state] { state->delivered = true; });
        return task;
    }

    bool IsDone() const { return _state && _state->delivered; }

    /// The work's value; throws what the work threw.
    Result Get() const {
        if (!IsDone()) throw std::logic_error("the task has no result yet");
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<Result>) return *_state->value;
    }

private:
    struct State {
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> value;
        std::exception_ptr error;
        bool delivered = false;

        template <class Work>
        void Run(Work& work) {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                } else {
                    value = work();
                }
            } catch (...) {
                error = std::current_exception();
            }
        }
    };

    std::shared_ptr<State> _state;
};

template <class Work>
auto RunOnWorker(Work work) {
    return Task<std::invoke_result_t<Work&>>::Start(std::move(work));
}

}  // namespace engine
