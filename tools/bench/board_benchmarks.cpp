#include "bench/benchmark.h"
#include "content/assets/asset_provider.h"
#include "drive/level_launcher.h"
#include "drive/photographer.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/board_services.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "foundation/injection/container.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"

namespace {

using namespace Code;

constexpr int Samples = 100;

struct FrameCost {
    double Building;
    double Frame;
    double Replay;
    double Ratio;
    double DrawCalls;
};

void FillWithArrows(LevelData& level, Vector2Int size) {
    level.Width = size.x;
    level.Height = size.y;
    level.SourceColors.Clear();
    level.CellIndices.Clear();
    level.CellArrowDirections.Clear();
    for (int index = 0; index < size.x * size.y; ++index) {
        level.SourceColors.Add(Color::Bytes(240, index % 256, 60).Pack());
        level.CellIndices.Add(static_cast<short>(index));
        level.CellArrowDirections.Add(static_cast<std::uint8_t>(index % 4));
    }
    level.CustomStartZoom = true;
    level.StartZoom = 30;
}

// The real level screen, with the whole board in view and the flights slowed so that they stay on it.
void StartBoard(Drive::Driver& driver, Vector2Int size, int flights) {
    const auto start = New<LevelStartData>();
    start->LevelId = "level_fox";
    Drive::FinishLoading(driver);
    const auto load = Container::Current()->Resolve<AssetProvider>()->Load<LevelData>(start->LevelId);
    driver.WaitUntil([&] { return load.IsResolved(); }, 5);
    FillWithArrows(*load.Result(), size);
    Drive::LaunchLevel(driver, start);

    BoardServices& board = *Container::Current()->Resolve<BoardServices>();
    const int spacing = size.x * size.y / flights;
    for (int flight = 0; flight < flights; ++flight) {
        EcsExtensions::StartArrowMoveSuccess(board, {flight * spacing}, {.UseEvent = false, .SpeedMultiplier = 0.4f});
    }
}

FrameCost MeasureBoard(Vector2Int size, int flights) {
    const Platform::TemporaryFolder folder;
    Drive::DriverOptions options;
    options.DataFolder = folder.Root();
    options.Seed = 1;
    Drive::Driver driver(options);
    Drive::Photographer photographer;
    StartBoard(driver, size, flights);

    DrawList list;
    const auto replay = [&] {
        photographer.Renderer().Draw(list);
        photographer.Renderer().Finish();
    };
    std::vector<double> buildings, frames, replays, ratios;
    for (int sample = 0; sample < Samples; ++sample) {
        buildings.push_back(Bench::Milliseconds([&] {
            driver.RunFrames(1);
            Drawable::DrawAll(list);
        }));
        frames.push_back(buildings.back() + Bench::Milliseconds(replay));
        replays.push_back(Bench::Milliseconds(replay));
        ratios.push_back(frames.back() / replays.back());
    }
    return {Bench::Median(buildings), Bench::Median(frames), Bench::Median(replays), Bench::Median(ratios),
            static_cast<double>(list.Calls().size())};
}

void BusyBoard(Bench::Report& report) {
    const FrameCost large = MeasureBoard({25, 32}, 30);
    report.push_back({"frame", large.Frame, "ms"});
    report.push_back({"replay", large.Replay, "ms"});
    report.push_back({"frame before rasterising", large.Building, "ms"});
    report.push_back({"frame to replay", large.Ratio, "times", 1.25});
    report.push_back({"draw calls", large.DrawCalls, "", 40});

    // Without the rasteriser, whose fixed cost would hide the growth.
    const FrameCost small = MeasureBoard({8, 10}, 3);
    report.push_back({"800 arrows to 80", large.Building / small.Building, "times", 12});
}

}  // namespace

REGISTER_BENCHMARK("busy-board", BusyBoard);
