#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// A few threads kept for work beside the frame, as many as the machine has cores but one, so that a frame that hands
/// out a row of jobs pays for no thread of its own.
namespace Engine::Workers {

/// Starts the threads now, if they are not running yet. Making a thread waits while another thread of the process
/// maps memory, as one that loads a graphics driver does for long: start them before such a thread.
void Start();

/// Queues the job. A copy of the process made by `fork`, which has none of the threads, runs it at once.
void Post(std::function<void()> job);

/// Queues the job, and gives its result.
template <class Job>
std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
}

}  // namespace Engine::Workers
