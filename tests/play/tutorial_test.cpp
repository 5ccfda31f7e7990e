#include <algorithm>

#include "content/configs/booster_type.h"
#include "engine/text/localization.h"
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

// The rows' explanation is the whole of a tutorial in the menu, and interrupts once: it says where tidying is
// switched on, and the back key closes it as a tap does, leaving the switch as the player has it.
TEST_F(TutorialTest, TheRowsExplanationIsTheOneStopOfItsTutorialAndTheBackKeyClosesIt) {
    Do("advance 6");
    Do("press GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");
    Do("wait 6");
    const Json shown = Do("screen");
    ASSERT_TRUE(Shows(shown, "GalleryRowTutorView"));
    EXPECT_EQ(
        std::ranges::count(shown["texts"], Json(Code::Localization::Translate("gallery_rows.description_switch"))), 1)
        << "tidying is off, so the window tells where to switch it on";

    Do("back");
    Do("wait 1");
    const Json screen = Do("screen");
    EXPECT_FALSE(Shows(screen, "GalleryRowTutorView"));
    EXPECT_FALSE(Shows(screen, "ExitView"));
    EXPECT_FALSE(Shows(screen, "TutorialView")) << "nothing more stops the player";
    const Json record = Do("record")["record"];
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Json("tutorial_row_remove")), 1);
    EXPECT_FALSE(record["RowRemoveEnabled"].get<bool>());
}

}  // namespace
