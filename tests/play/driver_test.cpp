#include "engine/core/time.h"
#include "platform/preferences.h"
#include "platform/startup_error.h"
#include "play/play_test.h"

using namespace Engine;

class DriverTest : public PlayTest {
protected:
    DriverTest() { Options.FirstScene.clear(); }
};

TEST_F(DriverTest, RefusesBadCommandsAndCarriesOn) {
    for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap 10", "tap 1e99 0", "focus maybe",
                             "shot /dev/null/x.png"}) {
        const Json answer = Try(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    Do("  wait 0.5\r");
    EXPECT_EQ(Time::FrameCount(), 30);
}

TEST_F(DriverTest, AFolderCarriesOnFromItsOwnTimeAndPreferences) {
    Do("wait 2");
    const double uptime = Clock::BootSeconds();
    Do("skip 100");
    Platform::Preferences::SetInt("runs", 1);
    Restart(50);
    EXPECT_NEAR(Clock::UtcSeconds(), StartTime + 152, 0.1);
    EXPECT_NEAR(Clock::BootSeconds(), uptime + 150, 0.1);
    EXPECT_EQ(Platform::Preferences::GetInt("runs"), 1);
}

TEST_F(DriverTest, ASecondCopyOnTheFolderIsTurnedAwayAndHarmsNothing) {
    Do("wait 1");
    EXPECT_THROW(Drive::Driver{Options}, Platform::StartupError);
    EXPECT_EQ(Platform::DataFolder::Root(), Options.DataFolder);
    EXPECT_EQ(Time::FrameCount(), 60);
}

TEST_F(DriverTest, ReportsEachErrorOnce) {
    Do("wait 0");
    Log::Error("on purpose");
    EXPECT_EQ(Do("errors")["errors"], Json::array({"on purpose"}));
    EXPECT_TRUE(Do("errors")["errors"].empty());
}
