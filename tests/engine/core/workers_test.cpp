#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine;

// Jobs run beside the caller, all of them however many are queued at once, and a job's failure reaches whoever waits
// for its result.
TEST(WorkersTest, JobsRunBesideTheCallerAndGiveTheirResultsOrFailures) {
    std::vector<std::future<std::thread::id>> ran;
    ran.reserve(40);
    for (int job = 0; job < 40; ++job) ran.push_back(Workers::Run([] { return std::this_thread::get_id(); }));
    for (std::future<std::thread::id>& thread : ran) EXPECT_NE(thread.get(), std::this_thread::get_id());

    std::future<int> failed = Workers::Run([]() -> int { throw std::runtime_error("no"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
}
