#include "platform/file_queue.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>

#include "engine/core/log.h"

namespace Platform::FileQueue {

namespace {

struct Job {
    std::string Key;
    std::function<void()> Run;
    bool GivesWay = false;
};

/// How long the writer gathers jobs after the first of a run. Jobs come in runs, as the lines of a screen's events do:
/// the rest of the run then costs the frames that hand it over no wake of a thread, which would cost them more than
/// the jobs save. What is waited for is run at once.
constexpr std::chrono::milliseconds Gathering(20);

/// The jobs run on a thread of the queue's own, which sleeps between runs of them: a worker of the engine's would be
/// kept from its other work while it waits for the rest of a run.
class Queue {
public:
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    static Queue& The() {
        // Kept to the end of the process, as its writer is.
        static Queue* const queue = made = new Queue();  // NOLINT(cppcoreguidelines-owning-memory)
        return *queue;
    }

    /// Null until the first job: waiting for none makes no queue, which a copy of the process would then inherit.
    static Queue* Made() { return made; }

    void Post(std::string key, std::function<void()> run, bool givesWay) {
        // A copy of the process has no writer, and the original may have held the lock as the copy was made.
        if (_isCopy) return RunGuarded(run);
        bool wakes = false;
        {
            const std::scoped_lock lock(_mutex);
            const auto last =
                givesWay ? std::ranges::find(_waiting | std::views::reverse, key, &Job::Key) : _waiting.rend();
            if (last != _waiting.rend() && last->GivesWay) {
                last->Run = std::move(run);
            } else {
                _waiting.push_back({std::move(key), std::move(run), givesWay});
                _unfinished.fetch_add(1, std::memory_order_relaxed);
            }
            wakes = std::exchange(_isResting, false);
        }
        if (wakes) _more.notify_one();
    }

    void Settle(const std::string& key) {
        BlockUntil([&] { return _running != key && std::ranges::find(_waiting, key, &Job::Key) == _waiting.end(); });
    }

    void Finish() {
        BlockUntil([this] { return _unfinished.load(std::memory_order_relaxed) == 0; });
    }

private:
    Queue() {
        ::pthread_atfork(nullptr, nullptr, [] { The()._isCopy = true; });
        std::thread([this] { Serve(); }).detach();
    }

    static void RunGuarded(const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("[Files] A write failed: ") + error.what());
        }
    }

    /// Nothing to wait for, or nobody to wait: a job that waited for the queue it runs on would never end.
    bool IsWaited() const { return !_isCopy && !isWriter && _unfinished.load(std::memory_order_acquire) > 0; }

    /// A gathering writer is woken to run what is waited for.
    template <class Done>
    void BlockUntil(Done done) {
        if (!IsWaited()) return;
        std::unique_lock lock(_mutex);
        ++_waiters;
        _more.notify_one();
        _done.wait(lock, done);
        --_waiters;
    }

    [[noreturn]] void Serve() {
        isWriter = true;
        std::unique_lock lock(_mutex);
        while (true) {
            _isResting = true;
            _more.wait(lock, [this] { return !_waiting.empty(); });
            _isResting = false;
            _more.wait_for(lock, Gathering, [this] { return _waiters > 0; });
            while (!_waiting.empty()) {
                Job job = std::move(_waiting.front());
                _waiting.pop_front();
                _running = std::move(job.Key);
                lock.unlock();
                RunGuarded(job.Run);
                // Its captures go before the waiters hear of it.
                job = {};
                lock.lock();
                _running.reset();
                _unfinished.fetch_sub(1, std::memory_order_release);
                _done.notify_all();
            }
        }
    }

    static thread_local bool isWriter;
    static inline std::atomic<Queue*> made = nullptr;

    std::mutex _mutex;
    std::condition_variable _done;
    /// Wakes the writer, resting or gathering.
    std::condition_variable _more;
    int _waiters = 0;
    /// The writer sleeps until a job comes, and must be woken.
    bool _isResting = false;
    std::deque<Job> _waiting;
    std::optional<std::string> _running;
    /// Jobs waiting or under way, read without the lock to pass over a queue that has nothing.
    std::atomic<int> _unfinished = 0;
    bool _isCopy = false;
};

thread_local bool Queue::isWriter = false;

}  // namespace

void Start() {
    Queue::The();
}

void Post(std::string key, std::function<void()> job) {
    Queue::The().Post(std::move(key), std::move(job), false);
}

void PostLatest(std::string key, std::function<void()> job) {
    Queue::The().Post(std::move(key), std::move(job), true);
}

void WriteAtomically(const Path& file, std::string bytes, std::function<void(bool)> written) {
    PostLatest(file.native(), [file, bytes = std::move(bytes), written = std::move(written)] {
        const bool isWritten = Files::WriteAtomically(file, bytes);
        if (written) written(isWritten);
    });
}

void Settle(const std::string& key) {
    if (Queue* const queue = Queue::Made()) queue->Settle(key);
}

void Finish() {
    if (Queue* const queue = Queue::Made()) queue->Finish();
}

}  // namespace Platform::FileQueue
