/*
 * Carries one device's clocks from run to run through a small text file in the data folder,
 * holding UTC and time since boot. Restore sets the engine's clock from that file, from a given
 * time or from both, and Store writes the current reading back.
 */
#include "drive/driven_clock.h"

#include <ctime>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/data_folder.h"

namespace Drive::DrivenClock {

namespace {

namespace Clock = Engine::Clock;

constexpr double FirstUptime = 3600;

Platform::Path File() {
    return Platform::DataFolder::Root() / "driven_clock";
}

// A missing or unreadable file becomes an empty string, whose extraction fails and gives nullopt.
std::optional<Clock::Reading> LastReading() {
    std::istringstream stored(Platform::Files::Read(File()).value_or(""));
    Clock::Reading reading;
    return stored >> reading.UtcSeconds >> reading.BootSeconds ? std::optional(reading) : std::nullopt;
}

}  // namespace

void Restore(std::optional<std::int64_t> now) {
    const auto start = static_cast<double>(now.value_or(std::time(nullptr)));
    Clock::Reading reading = LastReading().value_or(Clock::Reading{start, FirstUptime});
    if (now) {
        // Boot time follows UTC forwards but never goes back: a stored 1000 and 3600 with a `now`
        // of 1500 gives 4100, while a `now` of 900 leaves 3600.
        reading.BootSeconds += std::max(start - reading.UtcSeconds, 0.0);
        reading.UtcSeconds = start;
    }
    Clock::Set(reading);
    Clock::SetBootId("driven");
}

void Store() {
    const std::string reading = std::to_string(Clock::UtcSeconds()) + " " + std::to_string(Clock::BootSeconds());
    if (!Platform::Files::WriteAtomically(File(), reading))
        Engine::Log::Error("[Driver] Cannot write " + File().string());
}

}  // namespace Drive::DrivenClock
