#include <nlohmann/json.hpp>

#include "bench/benchmark.h"
#include "drive/driver.h"
#include "drive/patient_player.h"
#include "engine/core/time.h"

namespace {

constexpr int Levels = 2;

// Levels of a player well on the way, where the boards are large, played as `advance` plays them, by touches and
// with nothing rasterised.
void DriverSpeed(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    Drive::DriverOptions options;
    options.DataFolder = folder.Root();
    options.Seed = 1;
    options.Now = 1'800'000'000;
    Drive::Driver(options).Execute("prepare 55");
    options.Now.reset();
    Drive::Driver driver(options);
    const int firstFrame = Engine::Time::FrameCount();
    const double wall = Bench::Milliseconds([&] { Drive::PatientPlayer(driver).Advance(Levels); });
    const double game = (Engine::Time::FrameCount() - firstFrame) * 1000.0 / Drive::Driver::FramesPerSecond;
    report.push_back({"game time", game / 1000, "s"});
    report.push_back({"wall time", wall / 1000, "s"});
    report.push_back({.Name = "game over wall time", .Value = game / wall, .Unit = "times", .Floor = 50});
}

}  // namespace

REGISTER_BENCHMARK("driver-speed", DriverSpeed);
