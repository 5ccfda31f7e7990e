#include <fmt/format.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/play.h"
#include "bench/benchmark.h"
#include "bench/stage.h"
#include "content/assets/asset_provider.h"
#include "drive/patient_player.h"
#include "drive/photographer.h"
#include "drive/virtual_display.h"
#include "engine/assets/baked_pictures.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/shader_program.h"
#include "engine/scene/loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/container.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_state.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/splash_progress.h"
#include "ui/splash/splash_view.h"

// Launches and memory are measured in processes of their own, each against a process that only opens a window and
// shows one empty frame in it.

namespace {

using namespace Code;

// A load elsewhere on the machine only ever adds to a launch, by as much as a fifth for one that opens the empty
// window: the quickest of several is the launch that it left alone.
constexpr int Launches = 5;
// The launch is weighed against the empty window, the two launched in turn so that a load coming or going meanwhile
// weighs on both alike, and each the quickest of its launches. The first launch after the levels are won also shows a
// medal's progress, which decodes only that medal's page.
constexpr int WeighedLaunches = 20;
/// The niceness that the launches run at, where the system allows it.
constexpr int LaunchNiceness = -10;
constexpr int CareerLevels = 100;
/// Seconds that the gallery may take to come to rest after the tabs.
constexpr int GalleryLooks = 20;
constexpr std::int64_t Now = 1'800'000'000;

// A launch runs threads side by side, which a machine busy with other work runs one after the other, so that the
// launch slows by more than the empty window does: launched ahead of that work, its threads find processors much as
// on a quiet machine, though the memory's shared cache stays as busy. Only this thread's launches inherit the priority.
class AheadOfOtherWork {
public:
    AheadOfOtherWork() : _was(getpriority(PRIO_PROCESS, 0)) {
        if (setpriority(PRIO_PROCESS, 0, LaunchNiceness) != 0)
            fmt::print(stderr, "The launches run at the machine's usual priority: a load elsewhere weighs on them.\n");
    }
    ~AheadOfOtherWork() { setpriority(PRIO_PROCESS, 0, _was); }
    AheadOfOtherWork(const AheadOfOtherWork&) = delete;
    AheadOfOtherWork& operator=(const AheadOfOtherWork&) = delete;

private:
    int _was;
};

Drive::DriverOptions Player(const std::string& folder, std::optional<std::int64_t> now = std::nullopt) {
    Drive::DriverOptions options;
    options.DataFolder = folder;
    options.Seed = 1;
    options.Now = now;
    return options;
}

void OpenEmptyWindow(const std::string&) {
    Drive::Photographer photographer;
    Engine::DrawList empty;
    empty.Reset(Engine::Screen::Width(), Engine::Screen::Height());
    photographer.Renderer().Draw(empty);
    photographer.Renderer().Finish();
    Bench::Answer(Bench::ResidentMemory());
}

// The same window with one small picture drawn in it: what the software rasteriser takes to draw anything at all, its
// compiler, its first shader and the code that they run, which the empty window never needs.
void DrawOnePicture(const std::string&) {
    Drive::Photographer photographer;
    const auto picture = std::make_shared<Engine::Texture>(64, 64);
    Engine::DrawList list;
    list.Reset(Engine::Screen::Width(), Engine::Screen::Height());
    list.AddQuad(picture.get(), {{0, 0}, {64, 64}}, {0, 0, 1, 1}, Engine::Color::White());
    photographer.Renderer().Draw(list);
    photographer.Renderer().Finish();
    Bench::Answer(Bench::ResidentMemory());
}

bool IsGalleryShown() {
    const auto services = Container::Current();
    if (!services || !services->Resolve<GameStateMachine>()->IsIn<MetaGameState>()) return false;
    if (!services->Resolve<MetaStateMachine>()->IsIn<GalleryState>()) return false;
    bool hasCards = false;
    services->Resolve<GalleryGrid>()->ForEachView([&](const auto&) { hasCards = true; });
    // The cards are made behind the loading cover, which then fades away.
    const Handle<SplashView> splash = services->Resolve<SplashProgress>()->View();
    const bool isUncovered =
        !splash || !splash->Self().ActiveInHierarchy() || Engine::CanvasWalk::GroupAlpha(splash->Self()) == 0;
    return hasCards && isUncovered;
}

// A player past the tutorials starts the game, which runs until the gallery is in view and then rasterises that
// frame. As in the game's window, the graphics context is made on another thread while the game starts.
void LaunchToGallery(const std::string& folder) {
    // As the game does in a window.
    Engine::BakedPictures::DecodeInBackground();
    Engine::ShaderProgram::KeepLinkedIn(std::filesystem::path(folder) / "programs");
    Drive::DriverOptions options = Player(folder);
    options.StandInsAnswerAtOnce = true;
    options.AssetsLoadAtOnce = true;
    Engine::Renderer::WarmUp warmUp;
    Platform::Window::Opening opening(Platform::Window::Kind::Offscreen, options.Width, options.Height,
                                      [&warmUp] { warmUp.Run(); });
    Drive::Driver driver(options);
    // Each frame is listed, as the game lists the frames that its window draws and those before it opens; only the
    // last, the gallery's, is rasterised.
    Engine::DrawList frame;
    const auto isListedAndShown = [&frame] {
        Engine::Drawable::DrawAll(frame);
        return IsGalleryShown();
    };
    if (!driver.WaitUntil(isListedAndShown, 30)) throw std::runtime_error("the gallery never showed");
    Drive::Photographer photographer(opening.Take(), warmUp);
    photographer.Renderer().Draw(frame);
    photographer.Renderer().Finish();
    Bench::Answer(Bench::ResidentMemory());
}

// The game as a player starts it: in a window, its frames paced at 60 a second. It closes once the frame that first
// shows the gallery has been presented, and tells how long that took from the start of its process: what the game
// then does to close is no part of the wait.
void PlayToGallery(const std::string& folder) {
    const Engine::Lifetime run;
    const auto watching = std::make_shared<bool>(false);
    Engine::Scenes::OnLoaded().Connect(run, [watching](const Handle<Engine::Node>&) {
        if (std::exchange(*watching, true)) return;
        Engine::WaitUntil(nullptr, IsGalleryShown).Then(nullptr, Engine::Loop::RequestQuit);
    });
    const auto shown = std::make_shared<std::optional<double>>();
    Engine::Loop::OnQuit().Connect(run, [shown] {
        if (IsGalleryShown()) *shown = Bench::MillisecondsSinceStarted();
    });
    Play({.DataFolder = folder});
    if (!*shown) throw std::runtime_error("the window closed before the gallery showed");
    Bench::Answer({{"shown_ms", **shown}});
}

/// The node's rectangle in the window's pixels.
Engine::Rect WindowRectOf(const Engine::Node& node) {
    const Engine::Rect screen = Engine::ScreenSpace::RectOf(node);
    const Engine::Vector2 one = Engine::Screen::ToWindow(screen.Min);
    const Engine::Vector2 other = Engine::Screen::ToWindow(screen.Max());
    return Engine::Rect::Between(glm::min(one, other), glm::max(one, other));
}

/// The window's pixels of each card in the grid whose gold shine turns, as a priced card's does for as long as it is
/// shown, as far as the grid's viewport shows it: a change beyond it, where the card is hidden, is something else's.
std::vector<Engine::Rect> ShiningCards() {
    const GalleryGrid& grid = *Container::Current()->Resolve<GalleryGrid>();
    if (!grid.View) return {};
    const Engine::Rect viewport = WindowRectOf(*grid.View->ScrollRectTransform);
    std::vector<Engine::Rect> cards;
    grid.ForEachView([&](const GalleryItemView& card) {
        if (!card.Self().ActiveInHierarchy() || !card.IsPremium() || !card.IsShining()) return;
        const Engine::Rect whole = WindowRectOf(card.Self());
        const Engine::Vector2 min = glm::max(whole.Min, viewport.Min);
        const Engine::Vector2 max = glm::min(whole.Max(), viewport.Max());
        if (min.x < max.x && min.y < max.y) cards.push_back(Engine::Rect::Between(min, max));
    });
    return cards;
}

std::vector<std::string> TabButtons() {
    std::vector<std::string> tabs;
    for (const Engine::Inspector::ButtonInfo& button : Engine::Inspector::ReachableButtons()) {
        if (button.Name.starts_with("TabMainButton/")) tabs.push_back(button.Name);
    }
    return tabs;
}

// A new player wins a hundred levels by touches, opens every tab, and comes back to the gallery, all of it drawn. The
// hundred levels are played in one sitting, on hearts enough for all of them.
void PlayCareer(const std::string& folder) {
    std::filesystem::create_directories(folder + "/services");
    std::ofstream(folder + "/services/remote_config.json")
        << R"({"active": ["tuning"], "tuning": [{"ConfigKey": "EnergyConfig", "Json": {"MaxEnergy": )" << CareerLevels
        << "}}]}";
    Drive::DriverOptions options = Player(folder, Now);
    options.KeepsTranscript = false;
    Drive::Driver driver(options);
    Drive::PatientPlayer player(driver);
    player.MovesPerLook = 50;
    player.Advance(CareerLevels);
    const std::vector<std::string> tabs = TabButtons();
    for (const std::string& tab : tabs) {
        driver.Execute("press " + tab);
        driver.Wait(2);
        while (player.PassPopup()) driver.Wait(1);
        driver.Shoot(folder + "/tab.png");
    }
    // The gallery's own button takes touches once another tab is open, and the coins of its rewards have landed.
    std::string gallery;
    driver.WaitUntil(
        [&] {
            for (const std::string& tab : TabButtons()) {
                if (std::ranges::count(tabs, tab) == 0) gallery = tab;
            }
            return !gallery.empty();
        },
        10);
    if (gallery.empty()) throw std::runtime_error("the gallery's tab never took touches");
    driver.Execute("press " + gallery);
    // The gallery at rest, as the player sees it once its picture stands still: the medals' plates that count up what
    // the levels changed may still be dropping in over it.
    // The hearts' countdown ticks once a second, and the driven clock's whole-second waits keep one phase to it: where
    // it ticks over in the frame after the shot, every look would find it moving. A second shot a frame on cannot
    // meet a tick again.
    const auto isAtRest = [&] {
        driver.Wait(1);
        for (int shot = 0; shot < 2; ++shot) {
            driver.Shoot(folder + "/gallery.png");
            if (driver.Rest()) return true;
            // A priced card in sight shines on, and the game draws every frame of it: the gallery rests once nothing
            // else moves.
            const std::vector<Engine::Rect> shining = ShiningCards();
            if (!shining.empty() && driver.ChangesOnlyWithin(shining)) return true;
        }
        return false;
    };
    bool rested = false;
    for (int look = 0; look < GalleryLooks && !rested; ++look) rested = isAtRest();
    if (!rested) throw std::runtime_error("the gallery never came to rest");
    nlohmann::json answer = Bench::ResidentMemory();
    answer["tabs"] = tabs.size();
    answer["levels_held"] = Container::Current()->Resolve<AssetProvider>()->LoadedLevelCount();
    Bench::Answer(answer);
}

/// The time that the stage answers in each of its launches, in seconds.
std::vector<double> AnsweredSeconds(const std::string& stage, const std::string& folder, const char* answered) {
    std::vector<double> seconds;
    for (int launch = 0; launch < Launches; ++launch)
        seconds.push_back(Bench::RunStage(stage, folder).Answer.at(answered).get<double>() / 1000);
    return seconds;
}

void Start(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    Drive::Driver(Player(folder.Root(), Now)).Execute("prepare 30");
    const AheadOfOtherWork ahead;
    std::vector<double> empties, galleries, ratios;
    for (int launch = 0; launch < WeighedLaunches; ++launch) {
        empties.push_back(Bench::RunStage("empty-window", folder.Root()).Milliseconds);
        galleries.push_back(Bench::RunStage("gallery-launch", folder.Root()).Milliseconds);
        ratios.push_back(galleries.back() / empties.back());
    }
    const double empty = std::ranges::min(empties);
    const double gallery = std::ranges::min(galleries);
    report.push_back({"empty window", empty, "ms"});
    report.push_back({"gallery's first frame", gallery, "ms"});
    // The spread is that of the launches taken in turn.
    report.push_back({.Name = "gallery over empty window",
                      .Value = gallery / empty,
                      .Unit = "times",
                      .Key = "start_over_empty_window",
                      .Lowest = std::ranges::min(ratios),
                      .Highest = std::ranges::max(ratios)});
    const Drive::VirtualDisplay display;
    const std::vector<double> shown = AnsweredSeconds("gallery-in-window", folder.Root(), "shown_ms");
    report.push_back({.Name = "gallery in a real window",
                      .Value = std::ranges::min(shown),
                      .Unit = "s",
                      .Key = "real_start_seconds",
                      .Lowest = std::ranges::min(shown),
                      .Highest = std::ranges::max(shown)});
}

// The graphics driver keeps what it compiled for the programs, and for the states that it drew them in, in a cache of
// its own on disk, which the game's second launch finds: the memory is weighed on a cache of the bench's own, after a
// career that filled it. That first career, on the empty cache, is the memory of a game's very first launch.
void Memory(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    const std::vector<std::string> cache = {"XDG_CACHE_HOME=" + (folder.Root() / "cache").string()};
    const auto weigh = [&](const std::string& stage, const std::filesystem::path& data) {
        std::filesystem::create_directories(data);
        return Bench::RunStage(stage, data.string(), cache).Answer;
    };
    const double firstCareer = weigh("career", folder.Root() / "first").at("resident_kb");
    const nlohmann::json empty = weigh("empty-window", folder.Root());
    const double drawn = weigh("one-picture", folder.Root()).at("resident_kb");
    const nlohmann::json answer = weigh("career", folder.Root() / "career");
    const double career = answer.at("resident_kb");
    report.push_back({"empty window", empty.at("resident_kb").get<double>() / 1024, "MB"});
    report.push_back({"one picture drawn", drawn / 1024, "MB"});
    report.push_back({"after 100 levels and every tab", career / 1024, "MB"});
    report.push_back({"the same, nothing yet cached", firstCareer / 1024, "MB"});
    // The code's pages are what a machine short of memory takes back first, and so the part that swings.
    report.push_back({"empty window, no file behind", empty.at("anonymous_kb").get<double>() / 1024, "MB"});
    report.push_back({"career, no file behind", answer.at("anonymous_kb").get<double>() / 1024, "MB"});
    report.push_back({"tabs opened", answer.at("tabs")});
    report.push_back({"levels the loader holds after the career", answer.at("levels_held")});
    report.push_back({.Name = "career over empty window",
                      .Value = career / empty.at("resident_kb").get<double>(),
                      .Unit = "times",
                      .Key = "memory_over_empty_window"});
    report.push_back({"career over one picture drawn", career / drawn, "times"});
    report.push_back({"first career over empty window", firstCareer / empty.at("resident_kb").get<double>(), "times"});
}

}  // namespace

REGISTER_STAGE("empty-window", OpenEmptyWindow);
REGISTER_STAGE("one-picture", DrawOnePicture);
REGISTER_STAGE("gallery-launch", LaunchToGallery);
REGISTER_STAGE("gallery-in-window", PlayToGallery);
REGISTER_STAGE("career", PlayCareer);
REGISTER_BENCHMARK("start", Start);
REGISTER_BENCHMARK("memory", Memory);
