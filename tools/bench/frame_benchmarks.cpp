/*
 * Measures frames of the engine by itself, under a load of moving sprites, of still interface
 * screens, and of both at rest. Each benchmark sets up its own stage, fills it with nodes, then
 * runs the loop's frame before it asks the application for the draw list. The sprite benchmark
 * also rasterises that list; the other two stop once it is built, and the last counts allocations
 * instead of time.
 */
#include "app/application.h"
#include "bench/benchmark.h"
#include "drive/photographer.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/world/sprite_renderer.h"

namespace {

using namespace Engine;

constexpr int SpriteCount = 5000;
constexpr int Samples = 120;
/// Of the sprites' frames weighed against their replay, each of `Samples` frames.
constexpr int Rounds = 3;

/// The engine with no scene loaded.
struct EmptyStage {
    // Declared ahead of the application, whose options read its path, and so also destroyed after
    // it.
    Platform::TemporaryFolder Folder;
    Code::Application Application{{.DataFolder = Folder.Root(), .Seed = 1, .FirstScene = ""}};
};

Sprite Disc(Color color) {
    constexpr int Side = 32;
    const auto texture = std::make_shared<Texture>(Side, Side);
    // The alpha is 15.5 less the distance from the centre: 0.5 at 15 pixels out, which softens the
    // rim, about 14.8 in the middle and about -6.4 at the corners.
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            texture->SetPixel(x, y, color.WithAlpha(15.5f - Distance({x, y}, {15.5f, 15.5f})));
    }
    return Sprite::Create(texture, {0.5f, 0.5f}, Side);
}

/// Sprites of three textures in mixed order, about the size of a board's cells.
std::vector<Node*> ScatterSprites() {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 30;
    const Sprite discs[] = {Disc({1, 0, 0}), Disc({0, 1, 0}), Disc({0, 0, 1})};
    std::vector<Node*> nodes;
    for (int index = 0; index < SpriteCount; ++index) {
        Node& node =
            Node::Create("Sprite").SetPosition(camera.ViewportToWorldPoint({Random::Value(), Random::Value()}));
        SpriteRenderer& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(discs[index % 3]);
        renderer.SortingOrder = Random::Range(0, 100);
        nodes.push_back(&node);
    }
    return nodes;
}

// The replay is the rasteriser's share of a frame; the rest is the engine's.
void MovingSprites(Bench::Report& report) {
    EmptyStage stage;
    Drive::Photographer photographer;
    const std::vector<Node*> nodes = ScatterSprites();
    // Points at the list that Draw returns by reference, so a replay may run only after a frame
    // has been built.
    const DrawList* finished = nullptr;
    const auto replay = [&] {
        photographer.Renderer().Draw(*finished);
        photographer.Renderer().Finish();
    };

    Bench::InRounds(report, Rounds, [&](Bench::Report& round) {
        std::vector<double> buildings, frames, replays, ratios;
        for (int sample = 0; sample < Samples; ++sample) {
            // Taken as degrees, 12 a sample turns the step full circle in 30 samples. A round of
            // 120 makes four loops, and the sprites start the next round about where they started
            // this one.
            const Vector2 step = Rotated({0.05f, 0}, sample * 12.0f);
            const double building = Bench::Milliseconds([&] {
                for (Node* node : nodes) node->SetLocalPosition(node->LocalPosition() + step);
                Loop::Frame();
                finished = &stage.Application.Draw();
            });
            buildings.push_back(building);
            // A frame is its building plus one replay, weighed against separate replays of the
            // same list: 2 ms of building and 8 ms for every replay give 10 / 8 = 1.25.
            frames.push_back(building + Bench::Milliseconds(replay));
            replays.push_back(Bench::ReplayMilliseconds(replay));
            ratios.push_back(frames.back() / replays.back());
        }
        round.push_back({"frame", Bench::Median(frames), "ms"});
        round.push_back({"replay", Bench::Median(replays), "ms"});
        round.push_back({"update and draw list", Bench::Median(buildings), "ms"});
        round.push_back({"draw calls", static_cast<double>(finished->Calls().size())});
        round.push_back(
            {.Name = "frame over replay", .Value = Bench::Median(ratios), .Unit = "times", .Key = "frame_over_replay"});
    });
}

void ShowKitScreens() {
    Node& root = Node::Create("Canvas");
    root.Add<CanvasScaler>();
    root.Add<Canvas>();
    for (const char* key : {"KitPage", "KitEvent", "KitPopup"}) Templates::Instantiate(key, root);
}

// Three full screens at once, with nothing moving.
void Interface(Bench::Report& report) {
    EmptyStage stage;
    ShowKitScreens();
    std::vector<double> updates, draws;
    for (int sample = 0; sample < Samples; ++sample) {
        updates.push_back(Bench::Milliseconds([] { Loop::Frame(); }));
        draws.push_back(Bench::Milliseconds([&] { stage.Application.Draw(); }));
    }
    report.push_back({"update", Bench::Median(updates), "ms"});
    report.push_back({"draw list", Bench::Median(draws), "ms"});
    // Draws once more, outside the timings, just to count the calls.
    report.push_back({"draw calls", static_cast<double>(stage.Application.Draw().Calls().size())});
}

void IdleFrame(Bench::Report& report) {
    EmptyStage stage;
    ScatterSprites();
    ShowKitScreens();
    const auto runFrames = [&] {
        for (int sample = 0; sample < Samples; ++sample) {
            Loop::Frame();
            stage.Application.Draw();
        }
    };
    // A first pass that is not counted, so that memory taken once, on first use, stays out of the
    // figure.
    runFrames();
    const long before = Bench::AllocationCount();
    runFrames();
    const double allocations = Bench::AllocationCount() - before;
    // The last value is the limit. The mean, unlike a median, keeps a rare allocation in sight:
    // one in 120 frames gives about 0.008, which already breaks the limit of 0.
    report.push_back({"heap allocations", allocations / Samples, "a frame", 0});
}

}  // namespace

REGISTER_BENCHMARK("moving-sprites", MovingSprites);
REGISTER_BENCHMARK("interface", Interface);
REGISTER_BENCHMARK("idle-frame", IdleFrame);
