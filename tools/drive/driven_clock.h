#pragma once

#include <cstdint>
#include <optional>

/// The clocks of a device that stays switched on between the runs on one data folder.
namespace Drive::DrivenClock {

void Restore(std::optional<std::int64_t> now);
void Store();

}  // namespace Drive::DrivenClock
