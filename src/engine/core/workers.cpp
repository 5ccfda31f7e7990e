/*
 * Runs jobs on detached threads that share one queue. Post adds a job under the mutex and wakes a
 * thread, and Serve takes the oldest job and runs it. The first call to Start or Post makes the
 * pool, whose threads loop for the life of the process.
 */
#include "engine/core/workers.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine::Workers {
namespace {

constexpr unsigned MostThreads = 8;

class Pool {
public:
    Pool() {
        // May be 0 when unknown, which gives one thread; 4 cores give 3, and 16 give 8.
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1, 1u, MostThreads);
        for (unsigned thread = 0; thread < count; ++thread) std::thread([this] { Serve(); }).detach();
    }

    void Post(std::function<void()> job) {
        if (::getpid() != _process) return job();
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    [[noreturn]] void Serve() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return !_waiting.empty(); });
                job = std::move(_waiting.front());
                _waiting.pop_front();
            }
            // Runs unlocked, so a job may post others. An exception that leaves it ends the
            // process.
            job();
        }
    }

    const pid_t _process = ::getpid();
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
};

Pool& ThePool() {
    // Kept to the end of the process, since its threads are.
    static Pool* const pool = new Pool();  // NOLINT(cppcoreguidelines-owning-memory)
    return *pool;
}

}  // namespace

void Start() {
    ThePool();
}

void Post(std::function<void()> job) {
    ThePool().Post(std::move(job));
}

}  // namespace Engine::Workers
