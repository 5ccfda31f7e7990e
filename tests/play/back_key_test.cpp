#include <gmock/gmock.h>

#include "engine/scene/loop.h"
#include "foundation/prelude.h"
#include "platform/stand_in.h"
#include "play/play_test.h"

namespace Code {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// A player in the gallery, who was spared the tutorial levels.
class BackKeyTest : public PlayTest {
protected:
    void SetUp() override {
        Do("wait 3");
        ASSERT_TRUE(Platform::Files::WriteAtomically(
            Platform::StandIn::File("remote_config.json"),
            R"({"active": ["test"], "test": [{"ConfigKey": "GameConfig", "Json": {"TutorialLevels": []}}]})"));
        Do("press Accept");
        Do("wait 5");
        Restart();
        Do("wait 6");
        ASSERT_EQ(Do("screen")["substate"], "GalleryState");
    }

    std::vector<std::string> WindowsAfter(std::string_view command) {
        Do(command);
        Do("wait 0.5");
        return Do("screen")["windows"];
    }
};

TEST_F(BackKeyTest, ItClosesWhatIsInFrontAndOnlyThenAsksToLeave) {
    EXPECT_THAT(WindowsAfter("press TopPanelView/Settings"), Contains("SettingsView"));
    EXPECT_THAT(WindowsAfter("press SettingsView/Language"), Contains("SettingsLanguageView"));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsLanguageView", "ExitView"))));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsView", "ExitView"))));

    Do("back");
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains("ExitView")));
}

TEST_F(BackKeyTest, ItLeavesTheSkinsAsTheirBackButtonDoes) {
    WindowsAfter("press TopPanelView/Settings");
    EXPECT_THAT(WindowsAfter("press SettingsView/Skins"), Contains("SkinShopView"));
    Do("wait 1");
    // The skins lie over the settings, which go next.
    EXPECT_THAT(WindowsAfter("back"),
                AllOf(Contains("SettingsView"), Not(Contains(testing::AnyOf("SkinShopView", "ExitView")))));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsView", "ExitView"))));
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
}

TEST_F(BackKeyTest, TheGameQuitsASecondAfterLeavingIsConfirmed) {
    WindowsAfter("back");
    Do("press ExitView/Confirm");
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
    EXPECT_FALSE(Loop::IsQuitRequested());
    Loop::Run(0.6f);
    EXPECT_TRUE(Loop::IsQuitRequested());
}

}  // namespace

}  // namespace Code
