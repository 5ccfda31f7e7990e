#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/play.h"
#include "drive/virtual_display.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/data_folder.h"
#include "play/play_test.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

void ActOnWindow(const std::string& action) {
    EXPECT_EQ(std::system(("xdotool search --onlyvisible --name '^Plimsor$' " + action).c_str()), 0) << action;
}

Promise<> AwaitShownWindow() {
    co_await WaitUntil(
        nullptr, [] { return std::system("xdotool search --onlyvisible --name '^Plimsor$' >/dev/null 2>&1") == 0; });
    co_await DelayFrames(5);
}

/// Until the game has been told of the window's new size.
Promise<> ResizeWindow(Vector2Int size) {
    // The window opens on a thread of its own while the first frames run, and it is named before it is mapped: a
    // resize sent to it before it shows can be undone by its showing, so it is sent again until it holds.
    const auto held = [size] { return Screen::WindowWidth() == size.x && Screen::Height() == size.y; };
    while (!held()) {
        ActOnWindow(Engine::Format("windowmove %1 0 0 windowsize %1 {0} {1}", size.x, size.y));
        co_await Promises::Race({WaitUntil(nullptr, held), Delay(1, TimeMode::Unscaled)});
    }
}

/// Widens the window until it has side bars, then clicks beside the button and on it.
Promise<> ClickFromOutside() {
    co_await AwaitShownWindow();
    co_await ResizeWindow({700, 600});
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
    const Drive::VirtualDisplay display;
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

/// The colour that the X server shows at a point of the game's window, as `#RRGGBB`.
std::string ShownColour(Vector2Int at) {
    const std::string command = Engine::Format(
        "xdotool search --onlyvisible --name '^Plimsor$' | head -1 | xargs -I@ "
        "import -window @ -crop 1x1+{0}+{1} -depth 8 txt:-",
        at.x, at.y);
    std::FILE* output = popen(command.c_str(), "r");
    std::string text;
    for (char part[256]; output && std::fgets(part, sizeof part, output);) text += part;
    if (output) pclose(output);
    const std::size_t hash = text.rfind('#');
    return hash == std::string::npos ? "nothing shown: " + text : text.substr(hash, 7);
}

}  // namespace

// A screen at rest is drawn once more after its window changes size: the whole window shows it, not the area that
// the window had before, nor that area shifted.
TEST_F(RealWindowTest, AScreenAtRestFillsTheWindowAfterEachResize) {
    const Drive::VirtualDisplay display;
    const Platform::TemporaryFolder folder;
    static std::vector<std::string> faults;
    faults.clear();
    Scenes::Register("OneColour", [](Node& scene) {
        Node& canvas = scene.AddChild("Canvas");
        canvas.Add<CanvasScaler>();
        canvas.Add<Canvas>();
        canvas.AddChild("Ground").Stretch().Add<Image>().Color = Color(1, 0, 0, 1);
        Delay(60, TimeMode::Unscaled).Then(nullptr, Loop::RequestQuit);
        []() -> Promise<> {
            co_await AwaitShownWindow();
            for (const Vector2Int size : {Vector2Int(750, 1000), Vector2Int(450, 974), Vector2Int(750, 1000),
                                          Vector2Int(600, 1000), Vector2Int(750, 1000)}) {
                co_await ResizeWindow(size);
                co_await DelayFrames(20);
                for (const Vector2Int at : {Vector2Int(3, 3), Vector2Int(size.x - 4, size.y - 4)}) {
                    const std::string shown = ShownColour(at);
                    if (shown != "#FF0000")
                        faults.push_back(Engine::Format("{0}x{1} at {2},{3}: {4}", size.x, size.y, at.x, at.y, shown));
                }
            }
            Loop::RequestQuit();
        }();
    });
    Code::Play({.DataFolder = folder.Root(), .FirstScene = "OneColour"});
    EXPECT_THAT(faults, testing::IsEmpty());
}

namespace {

std::filesystem::path ProgramBeside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Whether the file has a line that holds every part.
bool Wrote(const std::filesystem::path& file, std::initializer_list<std::string_view> parts) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (std::ranges::all_of(parts, [&](std::string_view part) { return Has(line, part); })) return true;
    }
    return false;
}

bool AwaitLine(const std::filesystem::path& file, std::initializer_list<std::string_view> parts, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!Wrote(file, parts)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void Click(const Drive::Json& tap) {
    ActOnWindow(Engine::Format("mousemove --window %1 {0} {1} click 1", tap["x"].get<int>(), tap["y"].get<int>()));
}

}  // namespace

using RealProgramTest = PlayTest;

// The taps of a driven first launch, repeated by the X server on the shipped program. The program's log and journal
// say when consent is asked and when the level starts; the level's taps follow at a third of their driven pace, since a
// tap that comes early is lost and one that comes late only waits.
TEST_F(RealProgramTest, IsPlayedFromItsFirstLaunchThroughItsFirstLevel) {
    Do("advance 1");
    const Json taps = Do("taps")["taps"];
    ASSERT_GE(taps.size(), 2u);
    Quit();

    const Drive::VirtualDisplay display;
    const Platform::TemporaryFolder folder;
    const std::string program = ProgramBeside("plimsor");
    const std::string data = folder.Root().string();
    const std::string log = (folder.Root() / "log.txt").string();
    const pid_t game = fork();
    if (game == 0) {
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--size", "450x974", nullptr);
        _exit(127);
    }
    ASSERT_GT(game, 0);

    // The first tap accepts the terms.
    EXPECT_TRUE(AwaitLine(log, {"Gdpr step started"}, 120));
    std::this_thread::sleep_for(std::chrono::seconds(4));
    Click(taps[0]);

    const auto journal = folder.Root() / "services" / "product_analytics.jsonl";
    EXPECT_TRUE(AwaitLine(journal, {"\"level_start\"", "\"tutorial_1\""}, 120));
    const auto levelStart = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    const double firstTap = taps[1]["seconds"];
    for (std::size_t i = 1; i < taps.size(); ++i) {
        const double after = taps[i]["seconds"].get<double>() - firstTap;
        std::this_thread::sleep_until(levelStart + std::chrono::milliseconds(std::lround(after * 3000)));
        Click(taps[i]);
    }
    EXPECT_TRUE(AwaitLine(journal, {"\"level_finish\"", "\"tutorial_1\"", "\"result\":\"win\""}, 120));

    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
}
