/*
 * Drives the command driver with text commands and checks what comes back: the JSON answer, the
 * clock, the preferences, the pixels drawn and the clicks received. Try sends the commands
 * expected to be refused, and Do the rest. Window sizes go into Options before a test's first
 * command. Waited time runs at 60 frames a second, so frame counts are compared exactly.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"
#include "platform/startup_error.h"
#include "play/play_test.h"

using namespace Engine;

class DriverTest : public PlayTest {
protected:
    DriverTest() { Options.FirstScene.clear(); }
};

TEST_F(DriverTest, RefusesBadCommandsAndCarriesOn) {
    // Covers an unknown name, missing or malformed arguments, negative and NaN times, a coordinate
    // far out of range, and a path that cannot exist because /dev/null is no folder.
    for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap 10", "tap 1e99 0", "focus maybe",
                             "shot /dev/null/x.png"}) {
        const Json answer = Try(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    // A name it does not know is answered with the names it does.
    EXPECT_THAT(Try("dance")["error"].get<std::string>(), testing::HasSubstr("advance, "));
    // A refused command must not advance time, not even "wait -1".
    EXPECT_EQ(Time::FrameCount(), 0);
    // Stray spaces and a trailing carriage return are tolerated; half a second makes 30 frames.
    Do("  wait 0.5\r");
    EXPECT_EQ(Time::FrameCount(), 30);
}

TEST_F(DriverTest, AFolderCarriesOnFromItsOwnTimeAndPreferences) {
    Do("wait 2");
    const double uptime = Clock::BootSeconds();
    Do("skip 100");
    Platform::Preferences::SetInt("runs", 1);
    Restart(50);
    // 2 seconds waited, 100 skipped and 50 spent between the runs make 152. The uptime was read
    // after the wait, so it gains only 150.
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
    // Asking for the errors also empties the list.
    EXPECT_TRUE(Do("errors")["errors"].empty());
}

// A picture taken after the window has changed size holds the whole of it, narrower or wider than the first.
TEST_F(DriverTest, APictureAfterAResizeHoldsTheWholeWindow) {
    Options.Width = 200;
    Options.Height = 400;
    Do("wait 0");
    Node& canvas = Node::Create("Canvas");
    canvas.Add<CanvasScaler>().ReferenceResolution = Screen::Size();
    canvas.Add<Canvas>();
    canvas.AddChild("Ground").Stretch().Add<Image>().Color = Color(1, 0, 0, 1);
    for (const Vector2Int size : {Vector2Int(200, 400), Vector2Int(300, 400), Vector2Int(150, 300)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        canvas.Get<CanvasScaler>()->ReferenceResolution = Screen::Size();
        Do("wait 0.1");
        const TexturePtr picture = Driver().Photograph();
        // Fatal on a mismatch, because the corners read below are worked out from this size.
        ASSERT_EQ(Vector2Int(picture->Width(), picture->Height()), size);
        // Both points lie two pixels in from their edges: at 200x400 they are (2, 2) and (197,
        // 397).
        for (const Vector2Int corner : {Vector2Int(2, 2), Vector2Int(size.x - 3, size.y - 3)}) {
            const Engine::Color color = picture->GetPixel(corner.x, corner.y);
            EXPECT_GT(color.R, 0.9f) << "drawn at " << corner.x << "," << corner.y;
        }
    }
}

TEST_F(DriverTest, InputGoesThroughTheHitTestInWindowPixels) {
    Options.Width = 1000;
    Options.Height = 800;
    Do("wait 0");
    Node& canvas = Node::Create("Canvas");
    canvas.Add<CanvasScaler>().ReferenceResolution = Screen::Size();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    Button& button = canvas.AddChild("Play").SetAnchor({0, 1}).SetPivot({0, 1}).SetSize({100, 60}).Add<Button>();
    int clicks = 0;
    button.OnClick.Connect(button, [&clicks] { ++clicks; });
    Do("wait 0.1");

    const Json listed = Do("screen")["buttons"].at(0);
    // The button's middle is 50 from its canvas's left edge but 250 in the window, so the canvas
    // starts 200 pixels in and the button spans 200 to 300.
    EXPECT_EQ(listed["x"], 250);
    EXPECT_EQ(listed["y"], 30);
    Do("press " + listed["name"].get<std::string>());
    Do("tap 250 30");
    Do("tap 50 30");
    // The press and the tap at 250 count; the tap at 50 falls left of the button. The monkey runs
    // after this check, so its clicks cannot upset the count.
    EXPECT_EQ(clicks, 2);
    Do("monkey 50");

    button.SetActive(false);
    EXPECT_EQ(Try("press Play")["ok"], false);
    // With its one button inactive, the monkey has nothing to press and is refused.
    EXPECT_EQ(Try("monkey 1")["ok"], false);
}
