#include <unistd.h>

#include <csignal>

#include "app/play.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/data_folder.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

/// An X server that is the display for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp", "r")) {
        int number = 0;
        if (std::fscanf(_output, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb does not start");
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    std::FILE* _output;
    pid_t _process = 0;
};

void ActOnWindow(const std::string& action) {
    EXPECT_EQ(std::system(("xdotool search --name '^Plimsor$' " + action).c_str()), 0) << action;
}

/// Widens the window until it has side bars, then clicks beside the button and on it.
Promise<> ClickFromOutside() {
    co_await DelayFrames(5);
    ActOnWindow("windowmove %1 0 0 windowsize %1 700 600");
    co_await WaitUntil(nullptr, [] { return Screen::WindowWidth() == 700; });
    co_await NextFrame();
    ActOnWindow("mousemove --window %1 50 50 click 1 mousemove --window %1 150 550 click 1");
    ActOnWindow("mousemove --window %1 150 50 click 1");
}

Button& AddCornerButton(Node& scene) {
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    return canvas.AddChild("Button").SetAnchor({0, 1}).SetPivot({0, 1}).SetSize({400, 400}).Add<Button>();
}

}  // namespace

using RealWindowTest = EngineTest;

TEST_F(RealWindowTest, AClickFromOutsideReachesAButton) {
    const VirtualDisplay display;
    const Platform::TemporaryFolder folder;
    static int clicks;
    clicks = 0;
    Scenes::Register("OneButton", [](Node& scene) {
        AddCornerButton(scene).OnClick.Connect(nullptr, [] {
            ++clicks;
            Delay(0.5f).Then(nullptr, Loop::RequestQuit);
        });
        Delay(30, TimeMode::Unscaled).Then(nullptr, Loop::RequestQuit);
        ClickFromOutside();
    });
    Code::Play({.DataFolder = folder.Root(), .FirstScene = "OneButton"});
    EXPECT_EQ(clicks, 1);
}
