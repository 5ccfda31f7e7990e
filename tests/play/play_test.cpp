/*
 * Runs the game in this process behind a driver that is built only when a command or a measurement
 * first needs it. Do, Try and the helpers that watch frames all reach the game through Driver(),
 * while the static helpers read the engine's own state directly. Quit turns the errors the driver
 * collected into test failures before dropping it, and Restart pairs Quit with a fresh launch.
 */
#include "play/play_test.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "foundation/pools/object_pool.h"
#include "ui/widgets/fly_animation_view.h"

PlayTest::PlayTest() {
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning);
    Options.DataFolder = _folder.Root();
    Options.Now = StartTime;
}

// Quitting here reports the errors of the last launch, which no Restart has collected.
PlayTest::~PlayTest() {
    Quit();
}

std::pair<float, float> PlayTest::RangeOver(double seconds, const std::function<float()>& measure) {
    // Seeded from real readings, so the starting value counts too.
    std::pair<float, float> range{measure(), measure()};
    Driver().WaitUntil(
        [&] {
            const float value = measure();
            range = {std::min(range.first, value), std::max(range.second, value)};
            // A condition that never holds keeps the frames running for the whole time.
            return false;
        },
        seconds);
    return range;
}

Engine::Vector2 PlayTest::PointOf(std::string_view button, int nth) {
    const Json screen = Do("screen");
    for (const Json& shown : screen["buttons"]) {
        // Only a matching name counts nth down: with nth 1 the first match is skipped and leaves
        // 0, and the second is taken.
        if (shown["name"].get<std::string>() != button || nth-- > 0) continue;
        // The driver counts from the top.
        return {shown["x"].get<float>(), static_cast<float>(Options.Height) - shown["y"].get<float>()};
    }
    // This failure does not stop the test, so the caller goes on with the zero point.
    ADD_FAILURE() << "no " << button << " on show";
    return {};
}

PlayTest::CoinsFlight PlayTest::WatchCoins(double seconds, Engine::Vector2 target) {
    CoinsFlight flight;
    Driver().WaitUntil(
        [&] {
            int inTheAir = 0;
            for (const auto& coin : Engine::Node::World().GetAllInChildren<Code::FlyAnimationView>()) {
                if (!coin->Self().ActiveInHierarchy()) continue;
                ++inTheAir;
                flight.Nearest = std::min(flight.Nearest, Engine::Distance(coin->Self().Position(), target));
            }
            flight.Most = std::max(flight.Most, inTheAir);
            return false;
        },
        seconds);
    return flight;
}

PlayTest::Json PlayTest::Do(std::string_view command) {
    Json answer = Try(command);
    // An answer without "ok" counts as a refusal too.
    if (answer["ok"] != true) throw std::runtime_error(std::string(command) + ": " + answer.value("error", ""));
    return answer;
}

bool PlayTest::CanPress(std::string_view button) {
    const Json buttons = Do("screen")["buttons"];
    return std::ranges::any_of(buttons, [&](const Json& reachable) { return reachable["name"] == button; });
}

PlayTest::Json PlayTest::Try(std::string_view command) {
    return Driver().Execute(command);
}

void PlayTest::Restart(double secondsAway) {
    // With no driver yet there is no running game to be away from, so the first launch keeps its
    // start time.
    if (_driver) Engine::Clock::Skip(secondsAway);
    Quit();
    Driver();
}

void PlayTest::Quit() {
    if (!_driver) return;
    for (const std::string& error : _driver->TakeErrors()) ADD_FAILURE() << "Logged: " << error;
    // The errors were taken above, so those logged while the driver is destroyed need a listener
    // that outlives the reset.
    const Engine::Log::Listener whileQuitting([](Engine::LogLevel level, std::string_view line) {
        if (level >= Engine::LogLevel::Error) ADD_FAILURE() << "Logged while quitting: " << line;
    });
    _driver.reset();
    // The next launch is given no start time, which would otherwise put it back at the same noon.
    Options.Now.reset();
}

Drive::Driver& PlayTest::Driver() {
    if (!_driver) _driver = std::make_unique<Drive::Driver>(Options);
    return *_driver;
}

float PlayTest::CoveredShare(const Engine::Image& picture, const Engine::ImageCells& shape, const Engine::Rect& area,
                             const std::function<bool(Engine::Vector2)>& counts) {
    namespace ScreenSpace = Engine::ScreenSpace;
    const Engine::Node& node = picture.Self();
    const Engine::Vector2 origin = ScreenSpace::FromLocal(node, {0, 0});
    const Engine::Vector2 across = ScreenSpace::FromLocal(node, {shape.Side, 0}) - origin;
    const Engine::Vector2 up = ScreenSpace::FromLocal(node, {0, shape.Side}) - origin;
    // The cross product gives a cell's area even when the picture is turned: edges (3, 4) and (-4,
    // 3) make 25. A mirrored picture makes it negative, hence the abs.
    const float cell = std::abs(across.x * up.y - across.y * up.x);
    float covered = 0;
    for (const Engine::Vector2 center : shape.Centers) {
        const Engine::Vector2 point = ScreenSpace::FromLocal(node, center);
        // A cell counts whole or not at all, by its centre: 40 cells of 25 in a 100 by 50 area
        // give 0.2.
        if (area.Contains(point) && counts(point)) covered += cell;
    }
    return covered / (area.Width() * area.Height());
}

bool PlayTest::WaitsInAPool(std::string_view viewClass) {
    // Part of a name is enough to match.
    return std::ranges::any_of(Code::ObjectPool::WaitingCensus(),
                               [&](const auto& entry) { return entry.first.find(viewClass) != std::string::npos; });
}

int PlayTest::LiveObjects() {
    return Engine::Lifetime::Count() - Code::ObjectPool::WaitingObjects();
}

int PlayTest::ShownDims() {
    int shown = 0;
    for (const Engine::Handle<Engine::Image>& image : Engine::Node::World().GetAllInChildren<Engine::Image>()) {
        const Engine::Node& node = image->Self();
        // A dim is known by its node's name, "Back"; one faded to nothing is not counted.
        if (node.Name != "Back" || !node.ActiveInHierarchy() || image->Color.A <= 0) continue;
        const Engine::Handle<Engine::Canvas> canvas = Engine::Canvas::Above(node);
        if (canvas && canvas->IsShown()) ++shown;
    }
    return shown;
}
