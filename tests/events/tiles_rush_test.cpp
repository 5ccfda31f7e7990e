/*
 * Checks the moment at which an event window ends, given a config, the first start and the present
 * time, all in seconds. A window opens at the start hour of a cycle's first day, runs through the
 * nights between and closes at the end hour of its last day. An answer of 0 means that no window
 * is open.
 */
#include "content/configs/tile_rush_config.h"
#include "engine/core/date_time.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "support/engine_test.h"

using namespace Code;

namespace {

constexpr int Monday = 1'767'571'200;
constexpr int Hour = SecondsPerHour;
constexpr int Day = SecondsPerDay;

using TilesRushTest = EngineTest;

TEST_F(TilesRushTest, AWindowOpensFromTheStartHourAndEndsOnTheCyclesLastDay) {
    TileRushConfig config;
    config.Days = 3;
    config.StartHour = 10;
    config.EndHour = 20;
    TileRushConfig daily = config;
    daily.Days = 1;
    TileRushConfig none = config;
    none.Days = 0;

    const struct {
        const char* Story;
        const TileRushConfig& Config;
        // Days are counted in full 24 hours from here, not from midnight. In the row starting
        // Monday at 15:00, Tuesday 10:00 is 19 hours later, still day one of two, so the end is
        // Wednesday 20:00.
        int FirstStart;
        int Now;
        // The end itself is outside the window: at exactly 20:00 a daily event already gives 0.
        int End;
    } cases[] = {
        {"before the start hour", config, Monday, Monday + 9 * Hour, 0},
        {"from the start hour", config, Monday, Monday + 10 * Hour, Monday + 2 * Day + 20 * Hour},
        {"on a middle day", config, Monday, Monday + Day + 23 * Hour, Monday + 2 * Day + 20 * Hour},
        {"after the last day's end", config, Monday, Monday + 2 * Day + 21 * Hour, 0},
        {"the next cycle", config, Monday, Monday + 3 * Day + 10 * Hour, Monday + 5 * Day + 20 * Hour},
        {"a day of one day", daily, Monday, Monday + 4 * Day + 12 * Hour, Monday + 4 * Day + 20 * Hour},
        {"past a daily end", daily, Monday, Monday + 4 * Day + 20 * Hour, 0},
        {"days count from the first start",
         {.Days = 2, .StartHour = 10, .EndHour = 20},
         Monday + 15 * Hour,
         Monday + Day + 10 * Hour,
         Monday + 2 * Day + 20 * Hour},
        {"a cycle of no days", none, Monday, Monday + 12 * Hour, 0},
    };
    for (const auto& [story, rule, firstStart, now, end] : cases) {
        EXPECT_EQ(TilesRushController::WindowEnd(rule, firstStart, now), end) << story;
    }
}

}  // namespace
