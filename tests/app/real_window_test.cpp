#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/play.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/data_folder.h"
#include "play/play_test.h"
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

namespace {

std::filesystem::path ProgramBeside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool HasWon(const std::filesystem::path& journal, std::string_view level) {
    std::ifstream lines(journal);
    for (std::string line; std::getline(lines, line);)
        if (Has(line, "\"level_finish\"") && Has(line, level) && Has(line, "\"result\":\"win\"")) return true;
    return false;
}

}  // namespace

using RealProgramTest = PlayTest;

// The taps of a driven first launch, repeated by the X server on the shipped program a little later each time than
// they were made, since a tap that comes early is lost and one that comes late only waits.
TEST_F(RealProgramTest, IsPlayedFromItsFirstLaunchThroughItsFirstLevel) {
    Do("advance 1");
    const Json taps = Do("taps")["taps"];
    ASSERT_FALSE(taps.empty());
    Quit();

    const VirtualDisplay display;
    const Platform::TemporaryFolder folder;
    const std::string program = ProgramBeside("plimsor");
    const std::string data = folder.Root().string();
    const pid_t game = fork();
    if (game == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--size", "450x974", nullptr);
        _exit(127);
    }
    ASSERT_GT(game, 0);
    ASSERT_EQ(std::system("xdotool search --sync --name '^Plimsor$' >/dev/null"), 0);

    const auto start = std::chrono::steady_clock::now();
    for (const Json& tap : taps) {
        std::this_thread::sleep_until(
            start + std::chrono::milliseconds(4000 + std::lround(tap["seconds"].get<double>() * 2000)));
        ActOnWindow(Engine::Format("mousemove --window %1 {0} {1} click 1", tap["x"].get<int>(), tap["y"].get<int>()));
    }

    const auto journal = folder.Root() / "services" / "product_analytics.jsonl";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HasWon(journal, "\"tutorial_1\"") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(HasWon(journal, "\"tutorial_1\""));

    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}
