/*
 * Runs jobs on a few threads and hands their results back to the main thread. Add puts a job in
 * two lists: the queue, from which a worker takes it, and the undelivered list, where it waits
 * until Deliver runs its `done`. A posted call skips the queue, as it counts as finished from the
 * start. One mutex guards both lists, the counter and each job's `finished` flag.
 */
#include "engine/base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

struct Job {
    std::function<void()> work;
    std::function<void()> done;
    bool finished = false;
};

class Pool {
public:
    ~Pool() {
        {
            const std::lock_guard lock(_mutex);
            _closing = true;
        }
        _workQueued.notify_all();
    }

    void Add(Job job) {
        const std::lock_guard lock(_mutex);
        _undelivered.push_back(std::make_shared<Job>(std::move(job)));
        if (_undelivered.back()->finished) return;
        _queue.push_back(_undelivered.back());
        ++_unfinished;
        // Threads start only as jobs need them, up to the maximum, and then stay until the pool is
        // destroyed.
        if (_threads.size() < std::min(_unfinished, MaxThreads())) _threads.emplace_back([this] { Work(); });
        _workQueued.notify_one();
    }

    void Drain() {
        std::unique_lock lock(_mutex);
        // Queued and running jobs both count, so a job that calls this would wait for itself
        // forever.
        _allFinished.wait(lock, [this] { return _unfinished == 0; });
    }

    void ForgetFinished() {
        const std::lock_guard lock(_mutex);
        std::erase_if(_undelivered, [](const std::shared_ptr<Job>& job) { return job->finished; });
    }

    /// In the order they were added, whichever finished first.
    std::vector<Job> TakeFinished() {
        const std::lock_guard lock(_mutex);
        std::vector<Job> finished;
        std::erase_if(_undelivered, [&](const std::shared_ptr<Job>& job) {
            // Moving a job copies its flag, so `finished` still reads true below and the emptied
            // entry is erased.
            if (job->finished) finished.push_back(std::move(*job));
            return job->finished;
        });
        return finished;
    }

    // Not guarded by the mutex: set it on the thread that calls Deliver.
    bool lockstep = false;

private:
    // Half the hardware threads, from 2 to 4: 6 give 3, and an unknown count of 0 gives 2.
    static size_t MaxThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u); }

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _workQueued.wait(lock, [this] { return _closing || !_queue.empty(); });
            // An empty queue here means the pool is closing. Jobs still queued at that point are
            // run first.
            if (_queue.empty()) return;
            const std::shared_ptr<Job> job = std::move(_queue.front());
            _queue.pop_front();

            // Work runs without the lock, so other workers go on and the work itself may submit
            // more.
            lock.unlock();
            Run(*job);
            lock.lock();

            job->finished = true;
            if (--_unfinished == 0) _allFinished.notify_all();
        }
    }

    static void Run(Job& job) {
        try {
            job.work();
        } catch (...) {
            // The error takes the place of `done`, and so is thrown on the main thread when the
            // job is delivered.
            job.done = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
    }

    std::mutex _mutex;
    std::condition_variable _workQueued;
    std::condition_variable _allFinished;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::shared_ptr<Job>> _undelivered;
    size_t _unfinished = 0;
    bool _closing = false;
    /// Last, so that the threads are joined while the rest still stands.
    std::vector<std::jthread> _threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Submit(std::function<void()> work, std::function<void()> done) {
    ThePool().Add({.work = std::move(work), .done = std::move(done)});
}

void Workers::PostToMain(std::function<void()> call) {
    ThePool().Add({.done = std::move(call), .finished = true});
}

void Workers::SetLockstep(bool lockstep) {
    ThePool().lockstep = lockstep;
}

void Workers::Drain() {
    ThePool().Drain();
}

void Workers::DrainAndForget() {
    // Draining comes first; a job still running would otherwise finish after the sweep and be
    // delivered later.
    ThePool().Drain();
    ThePool().ForgetFinished();
}

void Workers::Deliver() {
    if (ThePool().lockstep) Drain();
    // The lock is free again while these run, so a callback may submit or post; what it adds waits
    // for the next Deliver.
    for (const Job& job : ThePool().TakeFinished()) {
        if (job.done) Guard(job.done, [] { return "background work"; });
    }
}

}  // namespace engine
