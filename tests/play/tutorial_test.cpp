#include <algorithm>

#include "content/configs/booster_type.h"
#include "play/play_test.h"

namespace {

using TutorialTest = PlayTest;

int Hammers(const Drive::Json& record) {
    return record["BoostersAmount"][static_cast<int>(Code::BoosterType::Hammer)];
}

bool ShowsBoosterWindow(const Drive::Json& screen) {
    const auto& windows = screen["windows"];
    return std::ranges::find(windows, Drive::Json("TutorialBoosterView")) != windows.end();
}

// A step is on record only once it has ended, and nothing it gave is saved before that. A step cut off by the end of
// the process is played from its start at the next launch, and pays once.
TEST_F(TutorialTest, AStepCutOffIsPlayedAgainAndPaysOnce) {
    Do("advance 8");
    const int hammers = Hammers(Do("record")["record"]);
    Do("press Play");
    Do("wait 3");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    Do("wait 1");

    Restart();
    Do("wait 8");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    EXPECT_EQ(Hammers(Do("record")["record"]), hammers);
    Do("press Claim");
    Do("wait 2");
    Do("press PoolMember/Target");
    Do("wait 1");
    const Json record = Do("record")["record"];
    EXPECT_EQ(Hammers(record), hammers + 1);
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Json("tutorial_hammer")), 1);

    Restart();
    Do("wait 8");
    EXPECT_FALSE(ShowsBoosterWindow(Do("screen")));
    EXPECT_EQ(Hammers(Do("record")["record"]), hammers + 1);
}

}  // namespace
