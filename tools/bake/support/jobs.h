#pragma once

#include <functional>
#include <string_view>

namespace Bake {

/// Runs `job(0)` to `job(count - 1)` on every core, and shows progress once they take a while.
/// All of them run even if some throw; the errors are then thrown as one, in order.
void RunJobs(std::string_view title, std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace Bake
