#include <algorithm>

#include "content/configs/booster_type.h"
#include "play/play_test.h"

namespace {

using TutorialTest = PlayTest;

int Hammers(const Drive::Json& record) {
    return record["BoostersAmount"][static_cast<int>(Code::BoosterType::Hammer)];
}

bool Shows(const Drive::Json& screen, const char* window) {
    const auto& windows = screen["windows"];
    return std::ranges::find(windows, Drive::Json(window)) != windows.end();
}

bool ShowsBoosterWindow(const Drive::Json& screen) {
    return Shows(screen, "TutorialBoosterView");
}

// A step is on record only once it has ended, and nothing it gave is saved before that. A step cut off by the end of
// the process is played from its start at the next launch, and pays once.
TEST_F(TutorialTest, AStepCutOffIsPlayedAgainAndPaysOnce) {
    Do("advance 8");
    const int hammers = Hammers(Do("record")["record"]);
    // The eight levels took every heart: the player waits for one.
    Do("skip 1800");
    Do("advance 0");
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

// The rows' explanation is also a step of a tutorial in the menu. The back key closes it as a tap does, and while the
// tutorial goes on it never asks to leave from under it.
TEST_F(TutorialTest, TheBackKeyClosesTheRowsExplanationAndLeavesTheRestOfItsTutorialAlone) {
    Do("advance 6");
    Do("press GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");
    Do("wait 6");
    ASSERT_TRUE(Shows(Do("screen"), "GalleryRowTutorView"));

    for (int press = 0; press < 2; ++press) {
        Do("back");
        Do("wait 1");
        const Json screen = Do("screen");
        EXPECT_FALSE(Shows(screen, "GalleryRowTutorView"));
        EXPECT_FALSE(Shows(screen, "ExitView")) << press;
        EXPECT_TRUE(Shows(screen, "TutorialView")) << "the tutorial points at the settings";
    }

    // In the settings it points at the switch, and holds the window open until that is tapped.
    Do("press PoolMember/Target");
    Do("wait 1.5");
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(Shows(Do("screen"), "SettingsView"));
    Do("press PoolMember/Target");
    Do("wait 2");
    EXPECT_FALSE(Shows(Do("screen"), "TutorialView"));
    Do("back");
    Do("wait 1");
    EXPECT_FALSE(Shows(Do("screen"), "SettingsView"));
}

}  // namespace
