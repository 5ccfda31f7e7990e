/*
 * Feeds Engine::Clock with wall time, time since boot and the zone offset through a callback, and
 * with a boot id read once.
 */
#include "platform/system_clock.h"

#include <ctime>

#include "engine/core/time.h"
#include "platform/files.h"

namespace Platform {

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    // 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

int TimeZoneOffset() {
    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

void UseSystemClock() {
    Engine::Clock::SetSource(
        [] { return Engine::Clock::Reading{Seconds(CLOCK_REALTIME), Seconds(CLOCK_BOOTTIME), TimeZoneOffset()}; });
    const std::string bootId = Files::Read("/proc/sys/kernel/random/boot_id").value_or("");
    // Cuts the line at its newline; with no newline, find returns npos and the whole text is kept,
    // even an empty one.
    Engine::Clock::SetBootId(bootId.substr(0, bootId.find('\n')));
}

}  // namespace Platform
