#pragma once

namespace Platform {

/// Makes `Engine::Clock` read the machine's own clocks, time zone and boot id.
void UseSystemClock();

}  // namespace Platform
