/*
 * Shares numbered jobs out among threads through a common counter, and gathers their errors.
 */
#include "support/jobs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace Bake {

void RunJobs(std::string_view title, std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    // One slot per job, so that threads need no lock and the errors keep the order of the jobs.
    std::vector<std::string> errors(count);
    const auto work = [&] {
        for (auto index = next++; index < count; index = next++, ++done) {
            try {
                job(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };

    // The number of cores is given as 0 when it is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) {
        // Each timeout prints a line, so short runs stay quiet.
        while (worker.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
            fmt::print(stderr, "[{}/{}] Baking {}\n", done.load(), count, title);
    }

    std::erase(errors, "");
    if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace Bake
