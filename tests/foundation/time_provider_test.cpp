/*
 * Checks how the time service estimates the time while the device is offline, using a simulated
 * device clock. Launch restarts the services while the preferences stay, so two launches in a row
 * act out an app that was closed and opened again with a changed device reading. The last two
 * tests run the loop instead and count the once-a-second event.
 */
#include "foundation/time/time_provider.h"

#include "engine/core/time.h"
#include "platform/preferences.h"
#include "platform/stand_in.h"
#include "support/service_test.h"

namespace Code {
namespace {

constexpr int Noon = 1'767'614'400;
constexpr int Hour = SecondsPerHour;
constexpr int Day = SecondsPerDay;

/// The device is offline, so that the clock has only its own estimate to go by.
class TimeProviderTest : public ServiceTest {
protected:
    TimeProviderTest() { Platform::StandIn::SetFailing(true); }

    // A reading holds the wall time, the uptime and an optional zone offset, in seconds. It is set
    // before Initialize, which must resolve at once even though the platform fails.
    static TimeProvider& Launch(const Clock::Reading& device, const std::string& bootId = "first") {
        RestartServices();
        Clock::Set(device);
        Clock::SetBootId(bootId);
        EXPECT_TRUE(Get<TimeProvider>().Initialize().IsResolved());
        return Get<TimeProvider>();
    }
};

TEST_F(TimeProviderTest, TrustsTheWallClockOnlyAfterAReboot) {
    // Each case follows a launch at wall time Noon and uptime 500. An uptime of 560 in the same
    // boot means that 60 seconds have passed, whatever the wall clock says. Without a boot id, an
    // uptime of 20 reveals the reboot because it is below 500; with a different id, 9000 does not
    // hide it.
    const struct {
        const char* Story;
        Clock::Reading Device;
        const char* BootId;
        int Expected;
    } cases[] = {
        {"clock set forward", {Noon + Day, 560}, "first", Noon + 60},
        {"clock set back", {Noon - Day, 560}, "first", Noon + 60},
        {"no boot id to go by", {Noon + Day, 560}, "", Noon + 60},
        {"rebooted a moment ago", {Noon + Day, 20}, "", Noon + Day},
        {"rebooted long ago", {Noon + Day, 9000}, "second", Noon + Day},
    };
    for (const auto& [story, device, bootId, expected] : cases) {
        // What the previous case saved would otherwise count as an earlier launch of this one.
        Platform::Preferences::DeleteAll();
        Launch({Noon, 500});
        EXPECT_EQ(Launch(device, bootId).GetTimeStamp(), expected) << story;
    }
}

TEST_F(TimeProviderTest, GameTimeKeepsTheZoneOfTheFirstLaunch) {
    Launch({Noon, 500, 2 * Hour});
    const TimeProvider& clock = Launch({Noon, 500, -5 * Hour});

    EXPECT_EQ(clock.GetTimeStamp(), Noon + 2 * Hour);
    EXPECT_EQ(clock.GetLocalTimeStamp(), Noon - 5 * Hour);
}

TEST_F(TimeProviderTest, SleepMovesTimeButItsSecondsAreNotRaised) {
    TimeProvider& clock = Launch({Noon, 500});
    int seconds = 0;
    clock.OnEverySecond.Connect(nullptr, [&] { ++seconds; });
    // Initialize alone leaves the cached stamp at 0.
    EXPECT_EQ(TimeProvider::GetCachedTimestamp(), 0);

    Clock::Skip(Hour);
    Loop::Run(3.5f);

    // The skipped hour shows in the stamp but raises no event; of the 3.5 seconds run, the 3 whole
    // ones do.
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(TimeProvider::GetCachedTimestamp(), Noon + Hour + 3);
}

// A stall counts in full, however long: the second after it comes at once, and what is over carries on.
TEST_F(TimeProviderTest, ALongFrameRaisesOneSecondInTheNextAndKeepsTheRest) {
    TimeProvider& clock = Launch({Noon, 500});
    int seconds = 0;
    clock.OnEverySecond.Connect(nullptr, [&] { ++seconds; });

    Loop::Frame(2.5f);
    EXPECT_EQ(seconds, 0);
    Loop::Frame(0.25f);
    EXPECT_EQ(seconds, 1);
    for (int frame = 0; frame < 2; ++frame) Loop::Frame(0.25f);
    EXPECT_EQ(seconds, 1) << "half a second was left over";
    // Three quarter-second frames after the first event make only 0.75 seconds, yet the second
    // event comes here, because the rest of the stall counts toward it.
    Loop::Frame(0.25f);
    EXPECT_EQ(seconds, 2);
}

}  // namespace
}  // namespace Code
