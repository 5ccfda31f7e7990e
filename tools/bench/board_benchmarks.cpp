#include <climits>

#include "bench/benchmark.h"
#include "content/assets/asset_provider.h"
#include "drive/board_player.h"
#include "drive/level_launcher.h"
#include "drive/photographer.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "foundation/injection/container.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/win/end_animation_view.h"

namespace {

using namespace Code;

constexpr int Samples = 100;
/// Of the boards whose frames are weighed against their replay.
constexpr int Rounds = 3;
constexpr int WaveRounds = 9;
constexpr int IdleFrames = 180;

struct FrameCost {
    double Update;
    double Listing;
    double Building;
    double Frame;
    double Replay;
    double Ratio;
    /// The frame's own replay over the replays of its list that follow it.
    double ReplayGap;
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
    // The whole board in view: 30 holds the 25 x 32 one.
    level.CustomStartZoom = true;
    level.StartZoom = 30 * std::max(size.x / 25.0f, size.y / 32.0f);
}

Drive::DriverOptions NewPlayer(const Platform::TemporaryFolder& folder) {
    Drive::DriverOptions options;
    options.DataFolder = folder.Root();
    options.Seed = 1;
    options.Now = 1'800'000'000;
    return options;
}

/// The real level screen, with its bars, and the board of that size in place of the fox's.
void StartBoard(Drive::Driver& driver, Vector2Int size) {
    const auto start = New<LevelStartData>();
    start->LevelId = "level_fox";
    Drive::FinishLoading(driver);
    const auto load = Container::Current()->Resolve<AssetProvider>()->Load<LevelData>(start->LevelId);
    driver.WaitUntil([&] { return load.IsResolved(); }, 5);
    FillWithArrows(*load.Result(), size);
    Drive::LaunchLevel(driver, start);
}

/// Sends that many arrows off at once, slowed so that they stay on the board while the frames are measured.
void StartFlights(int arrows, int flights) {
    BoardServices& board = *Container::Current()->Resolve<BoardServices>();
    for (int flight = 0; flight < flights; ++flight) {
        EcsExtensions::StartArrowMoveSuccess(board, {flight * arrows / flights},
                                             {.UseEvent = false, .SpeedMultiplier = 0.4f});
    }
}

/// A frame is the game's update, its draw list and the rasteriser's replay of that list.
FrameCost MeasureFrames(
    Drive::Driver& driver, Drive::Photographer& photographer, int samples,
    const std::function<bool()>& goOn = [] { return true; }) {
    DrawList list;
    const auto replay = [&] {
        photographer.Renderer().Draw(list);
        photographer.Renderer().Finish();
    };
    std::vector<double> updates, listings, buildings, frames, replays, ratios, gaps;
    for (int sample = 0; sample < samples && goOn(); ++sample) {
        updates.push_back(Bench::Milliseconds([&] { driver.RunFrames(1); }));
        listings.push_back(Bench::Milliseconds([&] { Drawable::DrawAll(list); }));
        buildings.push_back(updates.back() + listings.back());
        frames.push_back(buildings.back() + Bench::Milliseconds(replay));
        replays.push_back(Bench::ReplayMilliseconds(replay));
        ratios.push_back(frames.back() / replays.back());
        gaps.push_back((frames.back() - buildings.back()) / replays.back());
    }
    if (frames.empty()) throw std::runtime_error("there was no frame to measure");
    return {.Update = Bench::Median(updates),
            .Listing = Bench::Median(listings),
            .Building = Bench::Median(buildings),
            .Frame = Bench::Median(frames),
            .Replay = Bench::Median(replays),
            .Ratio = Bench::Median(ratios),
            .ReplayGap = Bench::Median(gaps),
            .DrawCalls = static_cast<double>(list.Calls().size())};
}

FrameCost MeasureBoard(Vector2Int size, int flights) {
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(NewPlayer(folder));
    Drive::Photographer photographer;
    StartBoard(driver, size);
    StartFlights(size.x * size.y, flights);
    return MeasureFrames(driver, photographer, Samples);
}

void BusyBoardRound(Bench::Report& report) {
    const FrameCost board = MeasureBoard({25, 32}, 30);
    report.push_back({"frame", board.Frame, "ms"});
    report.push_back({"replay", board.Replay, "ms"});
    report.push_back({"update", board.Update, "ms"});
    report.push_back({"draw list", board.Listing, "ms"});
    report.push_back(
        {.Name = "software frames a second", .Value = 1000 / board.Frame, .Floor = 60, .TakesHighestRound = true});
    report.push_back({.Name = "frame over replay", .Value = board.Ratio, .Unit = "times", .Key = "frame_over_replay"});
    report.push_back({"its replay over a replay alone", board.ReplayGap, "times"});
    report.push_back({.Name = "draw calls", .Value = board.DrawCalls, .Key = "draw_calls"});
}

void BusyBoard(Bench::Report& report) {
    Bench::InRounds(report, Rounds, BusyBoardRound);
}

// Without the rasteriser, whose fixed cost would hide the growth. A tenth of the board is in flight in both.
void BoardGrowth(Bench::Report& report) {
    const FrameCost large = MeasureBoard({50, 50}, 250);
    const FrameCost small = MeasureBoard({25, 10}, 25);
    report.push_back({"2,500 arrows", large.Building, "ms"});
    report.push_back({"250 arrows", small.Building, "ms"});
    report.push_back(
        {.Name = "2,500 over 250", .Value = large.Building / small.Building, .Unit = "times", .Key = "growth_10x"});
}

void LevelIdle(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(NewPlayer(folder));
    StartBoard(driver, {25, 32});
    DrawList list;
    std::vector<double> allocations;
    for (int frame = 0; frame < IdleFrames; ++frame) {
        const long before = Bench::AllocationCount();
        driver.RunFrames(1);
        Drawable::DrawAll(list);
        allocations.push_back(Bench::AllocationCount() - before);
    }
    report.push_back({.Name = "heap allocations",
                      .Value = Bench::Median(allocations),
                      .Unit = "a frame",
                      .Key = "idle_allocations"});
}

// Where a big board of two parts apart opens, as far out as its tiles can be touched: the view that play opens on is
// sought once as each level starts, so it must cost no more than a frame or so.
void LevelOpening(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(NewPlayer(folder));
    const auto start = New<LevelStartData>();
    start->LevelId = "level_fox";
    Drive::FinishLoading(driver);
    const auto load = Container::Current()->Resolve<AssetProvider>()->Load<LevelData>(start->LevelId);
    driver.WaitUntil([&] { return load.IsResolved(); }, 5);
    LevelData& level = *load.Result();
    constexpr Vector2Int Size{100, 100};
    FillWithArrows(level, Size);
    level.CustomStartZoom = false;
    // Its left and right thirds, with the middle empty.
    List<short> cells;
    List<std::uint8_t> directions;
    for (int index = 0; index < level.CellIndices.Count(); ++index) {
        const int x = level.CellIndices[index] % Size.x;
        if (x >= Size.x / 3 && x < 2 * Size.x / 3) continue;
        cells.Add(level.CellIndices[index]);
        directions.Add(level.CellArrowDirections[index]);
    }
    level.CellIndices = cells;
    level.CellArrowDirections = directions;
    Drive::LaunchLevel(driver, start);

    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    List<Vector2Int> picture;
    BoardServices& board = *Container::Current()->Resolve<BoardServices>();
    using Cell = LevelImageMatcher;
    for (const auto& cell : board.Cells.GetGroup(Cell::AllOf(Cell::GridPosition)).GetEntities())
        picture.Add(cell->GridPosition());
    const float farthest = board.CameraView().PictureMaxScale();
    const CameraPlacement middle{CameraRules::Board(variables).Center() +
                                     Vector2(0, farthest * (variables.SafeAreaTop - variables.SafeAreaBottom)),
                                 farthest};
    const CameraPlacement across = CameraExtensions::StartAcross(variables, middle, picture);
    // Every tile weighed as a move that the view should show, as the most that the opening counts.
    std::vector<double> samples;
    for (int sample = 0; sample < 20; ++sample)
        samples.push_back(
            Bench::Milliseconds([&] { CameraRules::Opening(variables, picture, picture, across, farthest); }));
    report.push_back({.Name = "100 x 100 board in two parts",
                      .Value = Bench::Median(samples),
                      .Unit = "ms",
                      .Limit = 5,
                      .Key = "opening"});
}

bool IsWaveRunning() {
    const LevelContext& level = *Container::Current()->Resolve<LevelContext>();
    return level.hasEndAnimationView() && level.EndAnimationView() && level.EndAnimationView()->HasBlocks();
}

// The fox's own board, solved by touches; measured while its picture is uncovered.
void WinWaveRound(Bench::Report& report) {
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(NewPlayer(folder));
    Drive::Photographer photographer;
    const auto start = New<LevelStartData>();
    start->LevelId = "level_fox";
    Drive::FinishLoading(driver);
    Drive::LaunchLevel(driver, start);
    Drive::BoardPlayer(driver).Solve(INT_MAX);
    if (!driver.WaitUntil(IsWaveRunning, 10)) throw std::runtime_error("the win wave did not start");
    const FrameCost wave = MeasureFrames(driver, photographer, INT_MAX, IsWaveRunning);
    report.push_back({"frame", wave.Frame, "ms"});
    report.push_back({"replay", wave.Replay, "ms"});
    report.push_back({"update", wave.Update, "ms"});
    report.push_back({"draw list", wave.Listing, "ms"});
    report.push_back({"draw calls", wave.DrawCalls});
    report.push_back({.Name = "frame over replay", .Value = wave.Ratio, .Unit = "times", .Key = "frame_over_replay"});
    report.push_back({"its replay over a replay alone", wave.ReplayGap, "times"});
}

// The wave lasts about a second, so each round plays the level anew.
void WinWave(Bench::Report& report) {
    Bench::InRounds(report, WaveRounds, WinWaveRound);
}

}  // namespace

REGISTER_BENCHMARK("busy-board", BusyBoard);
REGISTER_BENCHMARK("board-growth", BoardGrowth);
REGISTER_BENCHMARK("level-idle", LevelIdle);
REGISTER_BENCHMARK("win-wave", WinWave);
REGISTER_BENCHMARK("level-opening", LevelOpening);
