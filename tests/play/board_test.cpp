#include "play/board_test.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "content/assets/asset_provider.h"
#include "content/configs/banner_ads_config.h"
#include "content/configs/boosters_config.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/configs/timer_mode_config.h"
#include "content/data/month_levels_data.h"
#include "drive/level_launcher.h"
#include "ecs/input_context.h"
#include "ecs/rules/arrow_breaking.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/assets/asset_files.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/text/localization.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/level_type.h"
#include "levels/rectangle_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/main_game_state.h"
#include "states/level/gameplay_start_state.h"
#include "states/level/level_initializer.h"
#include "states/level/lose/game_lost_state.h"
#include "states/level/merge_state_machine.h"
#include "states/level/quick_solve_controller.h"
#include "states/level/tap_chain_cells.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/edge_marks.h"
#include "ui/kit/lives.h"
#include "ui/kit/theme.h"
#include "ui/kit/tip_room.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/floating_text_field_view.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/board/particle_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/quick_solve_button_view.h"

using namespace Code;

namespace {

constexpr const char* HostLevel = "level_fox";

BoardServices& Board() {
    return *Container::Current()->Resolve<BoardServices>();
}

// A quick touch on a cell, as a finger gives it.
void TapCell(Drive::Driver& driver, const MetaCameraView& camera, int x, int y) {
    const Vector2 point = camera.PictureCamera().WorldToScreenPoint(Vector2(x, y));
    Input::ReportFingerDown(1, point);
    driver.RunFrames(2);
    Input::ReportFingerUp(1, point);
    driver.RunFrames(4);
}

}  // namespace

BoardTest::BoardTest() {
    Drive::FinishLoading(Driver());
    Data = LoadLevel(HostLevel);
    Start->LevelId = HostLevel;
    Configs().GameConfig->ChainDisabledLevels.Add(HostLevel);
}

void BoardTest::Play(const List<std::string>& rows) {
    DrawBoard(*Data, rows);
    Reenter();
}

void BoardTest::PlayOnEachWindow(const List<std::string>& rows, const std::function<void()>& check,
                                 std::initializer_list<Vector2Int> more) {
    List<Vector2Int> windows{Vector2Int(450, 974), Vector2Int(750, 1000)};
    for (const Vector2Int size : more) windows.Add(size);
    for (const Vector2Int size : windows) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(rows);
        Do("wait 3");
        check();
    }
}

void BoardTest::PlayOnEachWindow(const std::string& level, const std::function<void()>& check,
                                 std::initializer_list<Vector2Int> more) {
    const Ref<LevelData> shipped = LoadLevel(level);
    ASSERT_TRUE(shipped) << level;
    const std::string host = Data->id;
    *Data = *shipped;
    Data->id = host;
    List<Vector2Int> windows{Vector2Int(450, 974), Vector2Int(750, 1000)};
    for (const Vector2Int size : more) windows.Add(size);
    for (const Vector2Int size : windows) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Reenter();
        Do("wait 3");
        check();
    }
}

List<std::string> BoardTest::WithAMoveAt(List<std::string> rows, int column, int row) {
    rows[row][column] = '^';
    for (int above = 0; above < row; ++above) {
        if (rows[above][column] != '.') rows[above][column] = 'o';
    }
    return rows;
}

List<std::string> BoardTest::SolidWithAMove(int columns, int rows) {
    return WithAMoveAt(List<std::string>::Filled(rows, std::string(columns, '^')), columns / 2, rows / 2);
}

void BoardTest::Reenter() {
    Drive::LaunchLevel(Driver(), Start);
}

Ref<LevelData> BoardTest::LoadLevel(const std::string& id) {
    const auto load = Container::Current()->Resolve<AssetProvider>()->Load<LevelData>(id);
    Driver().WaitUntil([&] { return load.IsResolved(); }, 5);
    return load.IsResolved() ? load.Result() : nullptr;
}

std::string BoardTest::DailyLevel(const std::string& picture) {
    for (const YearLevelsData& year : Configs().CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            const auto load = Container::Current()->Resolve<AssetProvider>()->Load<MonthLevelsData>(month.MonthAsset);
            Driver().WaitUntil([&] { return load.IsResolved(); }, 5);
            if (!load.IsResolved()) continue;
            for (const std::string& level : load.Result()->Levels) {
                const Ref<LevelData> data = LoadLevel(level);
                if (data && data->MainSprite.Key() == picture) return level;
            }
        }
    }
    ADD_FAILURE() << "no day on the calendar shows " << picture;
    return {};
}

Rect BoardTest::ClearView() {
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    const Rect shown = variables.ScreenRect;
    const float size = variables.CameraView->CameraSize();
    const Vector2 soft =
        2.0f * size * Vector2(HudMetrics::SideEdge, HudMetrics::GroundEdge) / MetaCameraView::CanvasHeight();
    return Rect::Between(shown.Min + soft, shown.Max() - soft);
}

List<std::string> BoardTest::EmptyLinesInView(const LevelData& data, Vector2 toward) {
    const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
    const Rect clear = ClearView();
    // The tiles' reach in each row and column, from the first to the last.
    List<Vector2Int> rows = List<Vector2Int>::Filled(data.Height, Vector2Int{data.Width, -1});
    List<Vector2Int> columns = List<Vector2Int>::Filled(data.Width, Vector2Int{data.Height, -1});
    for (const short index : data.CellIndices) {
        const int x = index % data.Width;
        const int y = index / data.Width;
        rows[y] = {std::min(rows[y].x, x), std::max(rows[y].y, x)};
        columns[x] = {std::min(columns[x].x, y), std::max(columns[x].y, y)};
    }
    List<std::string> empty;
    for (int axis = 0; axis < 2; ++axis) {
        const List<Vector2Int>& lines = axis == 0 ? rows : columns;
        const int across = 1 - axis;
        const int first = static_cast<int>(std::ceil(shown.Min[across] + 0.5f));
        const int last = static_cast<int>(std::floor(shown.Max()[across] - 0.5f));
        const auto held = [&](int line) {
            return line >= 0 && line < lines.Count() && lines[line].x <= lines[line].y &&
                   lines[line].y + 0.5f > clear.Min[axis] && lines[line].x - 0.5f < clear.Max()[axis];
        };
        // Those between lines that hold tiles lie within the picture's outline, as the gap inside a letter C; a line
        // cut at the view's end counts where a part of it shows clear of the soft edge.
        int low = static_cast<int>(std::floor(clear.Min[across] + 0.5f));
        while (low <= last && !held(low)) ++low;
        int high = static_cast<int>(std::ceil(clear.Max()[across] - 0.5f));
        while (high >= low && !held(high)) --high;
        for (int line = first; line <= last; ++line) {
            const bool beyond = (line < low && toward[across] <= 0) || (line > high && toward[across] >= 0);
            if (beyond) empty.Add((axis == 0 ? "row " : "column ") + std::to_string(line));
        }
    }
    return empty;
}

BoardTest::EdgeTiles BoardTest::EdgeTilesCut(const LevelData& data) {
    const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
    const Rect clear = ClearView();
    // The tiles' reach across the rows whose middles show clear, and up the columns whose middles do.
    int low = data.Width;
    int high = -1;
    int lowest = data.Height;
    int highest = -1;
    for (const short index : data.CellIndices) {
        const int x = index % data.Width;
        const int y = index / data.Width;
        if (x >= clear.Min.x && x <= clear.Max().x) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        if (y < clear.Min.y || y > clear.Max().y) continue;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EdgeTiles edges;
    if (highest >= lowest) {
        if (highest + 0.5f > clear.Max().y + 1e-3f) edges.Top = highest + 0.5f - shown.Max().y;
        if (lowest - 0.5f < clear.Min.y - 1e-3f) edges.Bottom = shown.Min.y - (lowest - 0.5f);
    }
    if (high < low) return edges;
    // At a side the cut falls where the ground comes solid over the window's margin, as far as it reaches in there.
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Node& grounds = scene->TryGetObject<GameplayGradientsView>()->Self();
    const auto solidTo = [&](bool left, float margin) {
        const Node& ground = *grounds.Find(left ? "LeftGround" : "RightGround");
        const Rect rect = ground.LocalRect();
        const float from = ScreenSpace::FromLocal(ground, rect.Min).x;
        const float to = ScreenSpace::FromLocal(ground, rect.Max()).x;
        if (to - from < 0.5f) return margin;
        return shown.Min.x + (left ? to : from) / Screen::Size().x * shown.Size.x;
    };
    const float leftCut = solidTo(true, clear.Min.x);
    const float rightCut = solidTo(false, clear.Max().x);
    if (low - 0.5f < clear.Min.x - 1e-3f) edges.Left = OffBetweenLines(leftCut - (low - 0.5f));
    if (high + 0.5f > clear.Max().x + 1e-3f) edges.Right = OffBetweenLines(high + 0.5f - rightCut);
    return edges;
}

float BoardTest::CleanestRowCut(std::optional<float> top, std::optional<float> foot, float held) {
    // The sizes an opening tries lie apart by as much as moves a cut end about a thirtieth of a row.
    constexpr float SizesApart = 0.035f;
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    const MetaCameraView& camera = *variables.CameraView;
    const float size = camera.CameraSize();
    const auto everyColumn = [&](float at) {
        return CameraRules::Hidden(variables, at).x <= CameraRules::ReadsAsEnding;
    };
    if (!everyColumn(camera.PictureMaxScale()) || (!top && !foot)) return 0;
    const float room = top && foot ? held : held - CameraRules::SoftEdges(size).y;
    float cleanest = std::numeric_limits<float>::infinity();
    for (float at = camera.PictureMaxScale(); everyColumn(at); at -= 1e-3f) {
        const float past = top.value_or(0) + foot.value_or(0) + room * (1 - at / size);
        cleanest = std::min(cleanest, top && foot ? OffBetweenLines(past) / 2 : OffBetweenLines(past));
    }
    return cleanest + SizesApart;
}

bool BoardTest::GoesOnPastTheSides() {
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    const Rect board = CameraRules::Board(variables);
    const Rect shown = variables.ScreenRect;
    constexpr float Sliver = 0.05f;
    return board.Min.x < shown.Min.x - Sliver || board.Max().x > shown.Max().x + Sliver;
}

ConfigsProvider& BoardTest::Configs() const {
    return Board().Configs;
}

LevelContext& BoardTest::Level() const {
    return Board().Level;
}

LevelImageEntity& BoardTest::Cell(int x, int y) const {
    return *Board().Cells.GetEntityWithGridPosition({x, y});
}

TEST_F(BoardTest, ABlockedArrowBouncesHomeAndTheBoardCanStillBeWon) {
    Play({">....^"});
    const int hearts = Level().HeartsRemaining();
    const Node& view = Cell(0, 0).LevelArrowView()->Self();
    Do("cell 0 0");
    float farthest = 0;
    Driver().WaitUntil([&] { return farthest = std::max(farthest, view.Position().x), !Cell(0, 0).isArrowFlying(); },
                       3);
    EXPECT_NEAR(farthest, 4, 0.2f);
    EXPECT_EQ(view.Position(), Vector2(0, 0));
    EXPECT_EQ(Progress().HeartsRemaining, hearts - 1);

    EXPECT_EQ(Do("solve")["tapped"], 2);
    EXPECT_EQ(Substate(), "LevelEndState");
}

// An arrow leaves at its set pace, slow for its first three cells and fast after; a blocked one runs up slowly, dashes
// on to the blocking cell and back if it is far, or only flashes where it has no room.
TEST_F(BoardTest, FlightsAndBouncesTakeTheirSetTimes) {
    const struct {
        const char* Name;
        List<std::string> Rows;
        Vector2Int Tap;
        float Seconds;
    } cases[] = {
        {"a flight off the top row", {"^....", ".....", ".....", ".....", "....^"}, {0, 4}, 3 / 10.0f + 47 / 24.0f},
        {"a bounce four cells out", {">", ".", ".", ".", ".", "^"}, {0, 0}, 2 * 3 / 7.0f + 2 * 1 / 20.0f},
        {"a bounce two cells out", {">", ".", ".", "^"}, {0, 0}, 2 * 2 / 7.0f},
        {"a flash against the next cell", {">", "^"}, {0, 0}, 0.15f},
    };
    for (const auto& [name, rows, tap, seconds] : cases) {
        SCOPED_TRACE(name);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(rows);
        Do("wait 1");
        Board().TapCell(tap, true);
        ASSERT_TRUE(Driver().WaitUntil([&] { return Cell(tap.x, tap.y).isArrowFlying(); }, 1));
        const float start = Time::Now();
        ASSERT_TRUE(Driver().WaitUntil([&] { return !Cell(tap.x, tap.y).isArrowFlying(); }, 5));
        EXPECT_NEAR(Time::Now() - start, seconds + Time::DeltaTime() / 2, Time::DeltaTime() / 2 + 1e-3f);
    }
}

TEST_F(BoardTest, ALandedFlightLeavesTheListAndACellRemovedUnderwayBreaksNothing) {
    Configs().CalendarConfig->UseBigArrows = true;
    Start->Type = LevelType::Calendar;
    Data->Links = {{{0, 1}}};
    Play({"^^", "^^"});
    Do("cell 0 1");
    EXPECT_EQ(EcsExtensions::ActiveArrowTweenCount(), 1);
    const bool isFirstData = Cell(0, 1).isDataArrow();
    LevelImageEntity& kept = Cell(isFirstData ? 0 : 1, 1);
    Cell(isFirstData ? 1 : 0, 1).isCleanup(true);  // the view stays: the kept cell holds its data
    EXPECT_TRUE(Driver().WaitUntil([] { return EcsExtensions::ActiveArrowTweenCount() == 0; }, 5));
    EXPECT_FALSE(kept.isArrowFlying());
}

// Once risen, while the player looks for the next tap, a golden tile's "+1" hides none of the arrows left to play near
// it: over the row above where that row is full, aside where the board opens there.
TEST_F(BoardTest, AGoldenTilesTextStandsClearOfTheArrowsLeftToPlay) {
    const struct {
        const char* Name;
        List<std::string> Rows;
        Vector2Int Golden;
    } cases[] = {
        {"the row above full but for its own column", {"^^.^^", "^^^^^", "^^^^^"}, {2, 1}},
        {"open to its right", {"^^^^..", "^^^>..", "^^^^^^", "^^^^^^"}, {3, 2}},
    };
    for (const auto& board : cases) {
        SCOPED_TRACE(board.Name);
        PlayOnEachWindow(board.Rows, [&] {
            const Vector2Int golden = board.Golden;
            Cell(golden.x, golden.y).isGoldenArrow(true);
            ASSERT_TRUE(Cell(golden.x, golden.y).isDataArrow());
            Do(Format("cell {0} {1}", golden.x, golden.y));
            Do("wait 0.8");
            const auto texts = Node::World().GetAllInChildren<FloatingTextFieldView>().Where(
                [](const auto& text) { return text->Self().ActiveInHierarchy(); });
            ASSERT_EQ(texts.Count(), 1);
            const Node& text = texts.First()->Self();
            const Rect extent = texts.First()->Extent();
            const Rect shown{text.Position() + extent.Min * text.LocalScale().x, extent.Size * text.LocalScale().x};
            EXPECT_LT(Distance(shown.Center(), Vector2(golden)), 3) << "by its tile";
            for (const auto& cell : Board().Cells.GetGroup(LevelImageMatcher::GridPosition)) {
                if (cell->isUnlockedArrow()) continue;
                const Rect tile = Rect::Around(cell->GridPosition(), Vector2(0.9f));
                const Vector2 low = glm::max(tile.Min, shown.Min);
                const Vector2 high = glm::min(tile.Max(), shown.Max());
                EXPECT_TRUE(high.x <= low.x + 0.01f || high.y <= low.y + 0.01f)
                    << "over the arrow at " << cell->GridPosition().x << "," << cell->GridPosition().y;
            }
            Do("wait 2");
        });
    }
}

// A golden tile in the board's first column, opened just before the player drags the board on to its far side, says
// "+1" whole within the window, the screens' margin in from its edge, all the while it shows, rather than going with
// its tile off the screen.
TEST_F(BoardTest, AGoldenTilesTextKeepsWithinTheWindowAsTheBoardIsDraggedOn) {
    const std::string row(30, '^');
    PlayOnEachWindow({row, row, row}, [&] {
        Cell(0, 2).isGoldenArrow(true);
        Do("cell 0 2");
        const Camera& camera = *Camera::Main();
        const float before = camera.VisibleRect().Min.x;
        const float middle = Screen::Height() / 2.f;
        Do(Format("drag {0} {1} {2} {1}", Screen::Width() * 0.8f, middle, Screen::Width() * 0.2f));
        ASSERT_GT(camera.VisibleRect().Min.x, before + 2) << "the board was dragged on";
        for (int frame = 0; frame < 60; ++frame) {
            Driver().RunFrames(1);
            const auto texts = Node::World().GetAllInChildren<FloatingTextFieldView>().Where(
                [](const auto& text) { return text->Self().ActiveInHierarchy(); });
            if (texts.Count() == 0) break;
            const Node& text = texts.First()->Self();
            const float left = text.Position().x + texts.First()->Extent().Min.x * text.LocalScale().x;
            const Rect view = camera.VisibleRect();
            const float margin = Theme::Margin * view.Size.y / UiUtils::CanvasSize().y;
            EXPECT_GE(left, view.Min.x + margin - 0.01f) << "at frame " << frame;
        }
        Do("wait 2");
    });
}

// A bomb at the window's edge, as on a board wider than the window, burns its fuse on its cell and blows up whole on
// the screen, as near it as the window leaves room; one in the middle blows up on its cell. Zoomed right in, where a
// phone's window is narrower than the blast, the blast fills it across and still comes from the middle one's cell.
TEST_F(BoardTest, ABombsBlastSpreadsWholeOnTheScreen) {
    PlayOnEachWindow(List<std::string>{"^^^", "^^^"}, [&] {
        MetaCameraView& camera = Board().CameraView();
        const ItemFactory& factory = *Container::Current()->Resolve<ItemFactory>();
        for (const float size : {camera.CameraSize(), camera.PictureMinScale}) {
            camera.SetCameraSize(size);
            const Rect window = Camera::Main()->VisibleRect();
            SCOPED_TRACE(Format("{0} units across", window.Size.x));
            for (const Vector2 at :
                 {Vector2(window.Min.x, window.Center().y), Vector2(window.Max().x, window.Min.y), window.Center()}) {
                const Handle<ParticleView> bomb = factory.SpawnBombBoosterParticleView(at);
                ASSERT_TRUE(bomb);
                EXPECT_EQ(bomb->MainSystem().Self().Position(), at) << "the fuse on its cell";
                const Vector2 blast = bomb->Systems().Last()->Self().Position();
                const Rect reach = Rect::Around(blast, Vector2(2 * ParticleView::BlastReach));
                for (int axis = 0; axis < 2; ++axis) {
                    // Within the window where it fits, across the whole of it where it does not.
                    const float sign = window.Size[axis] >= reach.Size[axis] ? 1.0f : -1.0f;
                    EXPECT_GE(sign * (reach.Min[axis] - window.Min[axis]), -0.01f) << "axis " << axis;
                    EXPECT_GE(sign * (window.Max()[axis] - reach.Max()[axis]), -0.01f) << "axis " << axis;
                }
                if (at == window.Center()) EXPECT_EQ(blast, at);
                bomb->RecycleView();
            }
        }
    });
}

// Golden tiles tapped in a quick run say "+1" each where it can be read: no text and icon runs into another's, and two
// side by side keep a margin between them.
TEST_F(BoardTest, GoldenTilesTappedInARunSayEachOfTheirTextsApart) {
    PlayOnEachWindow({"^^^^^^^", "^^^^^^^", "^^^^^^^"}, [&] {
        // The top row, free to fly.
        for (const int x : {0, 2, 4, 6}) Cell(x, 2).isGoldenArrow(true);
        for (const int x : {0, 2, 4, 6}) Do(Format("cell {0} 2", x));
        const float margin = FloatingTextFieldView::Height / 4;
        int most = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Driver().RunFrames(1);
            List<Rect> shown;
            for (const auto& text : Node::World().GetAllInChildren<FloatingTextFieldView>()) {
                if (!text->Self().ActiveInHierarchy()) continue;
                const Rect extent = text->Extent();
                const float scale = text->Self().LocalScale().x;
                shown.Add({text->Self().Position() + extent.Min * scale, extent.Size * scale});
            }
            most = std::max(most, shown.Count());
            for (int one = 0; one < shown.Count(); ++one) {
                for (int other = one + 1; other < shown.Count(); ++other) {
                    const Rect& a = shown[one];
                    const Rect& b = shown[other];
                    EXPECT_TRUE(a.Max().x + margin <= b.Min.x || b.Max().x + margin <= a.Min.x ||
                                a.Max().y <= b.Min.y || b.Max().y <= a.Min.y)
                        << "at frame " << frame;
                }
            }
        }
        EXPECT_GE(most, 3) << "they rise together";
        Do("wait 2");
    });
}

namespace {

/// Where a tap lands under a tutorial that asks for another arrow.
struct StrayTap {
    const char* Story;
    Vector2Int Tapped;
    bool Locked;
};

void PrintTo(const StrayTap& tap, std::ostream* out) {
    *out << tap.Story;
}

class StrayTutorialTapTest : public BoardTest, public testing::WithParamInterface<StrayTap> {};

}  // namespace

// Under a tutorial, a tap anywhere but on the arrows it shows is dropped: it moves nothing, costs nothing and makes no
// sound, no arrow shakes, bumps, jumps or changes colour, and the arrow shown still flies at its own tap.
TEST_P(StrayTutorialTapTest, IsDroppedWithoutASign) {
    const auto& [story, tapped, locked] = GetParam();
    Play({"^>.^"});
    if (locked) Cell(0, 0).ReplaceBlockedByArea(0);
    Board().Input.ReplaceTutorialAllowedArrow({{3, 0}});
    const int hearts = Level().HeartsRemaining();
    struct Watched {
        Handle<Node> Arrows;
        Handle<SpriteRenderer> Square;
        Vector2 Home;
        Color Rest;
    };
    List<Watched> watched;
    for (const Vector2Int cell : {Vector2Int(0, 0), Vector2Int(1, 0)}) {
        const Node& view = Cell(cell.x, cell.y).LevelArrowView()->Self();
        const Handle<SpriteRenderer> square = view.Find("Square")->Get<SpriteRenderer>();
        watched.Add({view.Find("Arrows"), square, view.Find("Arrows")->Position(), square->Color});
    }
    const Node& shown = Cell(3, 0).LevelArrowView()->Self();
    Do("sounds");
    Do(Format("cell {0} {1}", tapped.x, tapped.y));
    float strayed = 0, grown = 1;
    bool tinted = false;
    Driver().WaitUntil(
        [&] {
            for (const Watched& arrow : watched) {
                strayed = std::max(strayed, Length(arrow.Arrows->Position() - arrow.Home));
                tinted = tinted || arrow.Square->Color != arrow.Rest;
            }
            grown = std::max(grown, shown.LocalScale().x);
            return false;
        },
        1);
    EXPECT_EQ(Do("sounds")["sounds"], Json::array());
    EXPECT_EQ(strayed, 0) << "an arrow moved";
    EXPECT_FALSE(tinted) << "a square changed colour";
    EXPECT_EQ(grown, 1) << "the arrow shown jumped";
    EXPECT_FALSE(Cell(0, 0).isArrowFlying() || Cell(0, 0).isUnlockedArrow());
    EXPECT_EQ(Progress().HeartsRemaining, hearts);
    EXPECT_EQ(Progress().ArrowTaps, 0);

    Do("cell 3 0");
    EXPECT_TRUE(Cell(3, 0).isArrowFlying() || Cell(3, 0).isUnlockedArrow()) << "the arrow shown still flies";
}

INSTANTIATE_TEST_SUITE_P(Taps, StrayTutorialTapTest,
                         testing::Values(StrayTap{"AnotherFreeArrow", {0, 0}, false},
                                         StrayTap{"ABlockedArrow", {1, 0}, false},
                                         StrayTap{"AnEmptySquare", {2, 0}, false},
                                         StrayTap{"ALockedArrow", {0, 0}, true}),
                         [](const testing::TestParamInfo<StrayTap>& info) { return std::string(info.param.Story); });

// An arrow that flies over an arrowless cell taps it for the board each frame it is over it; under a tutorial that
// keeps that cell from the board, those taps are no stray touches of the player's, and pass without a tick.
TEST_F(BoardTest, AnArrowFlyingOverACellInATutorialMakesNoStrayTaps) {
    Play({">.o.", "^..."});
    Board().Input.ReplaceTutorialAllowedArrow({{0, 1}});
    Do("sounds");
    Do("cell 0 1");
    Do("wait 2");
    ASSERT_TRUE(Cell(0, 1).isUnlockedArrow());
    const Json sounds = Do("sounds")["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Json("sound/arrow_tap")), 1)
        << "the tap's own tick alone, not " << sounds.dump();
}

// In the shake after a wrong move the board takes no taps. A tap on an arrow then is still answered: the arrow shakes
// on its square, and moves nothing and costs nothing; once the shake is over, the same tap sends it off.
TEST_F(BoardTest, ATapHeldBackByTheShakeOfAWrongMoveShakesTheArrowAndCostsNothing) {
    Play({">>."});
    const Node& held = *Cell(1, 0).LevelArrowView()->Self().Find("Arrows");
    const Vector2 home = held.Position();
    const auto tap = [&](int x) {
        const auto board = Do("board");
        for (const auto& cell : board["cells"]) {
            if (cell["x"] == x && cell["y"] == 0) Do(Format("tap {0} {1}", cell["px"].dump(), cell["py"].dump()));
        }
    };
    tap(0);
    ASSERT_FALSE(Board().Input.isInputAvailable()) << "the wrong move shakes the board";
    const int hearts = Level().HeartsRemaining();
    tap(1);
    float strayed = 0;
    Driver().WaitUntil(
        [&] {
            strayed = std::max(strayed, std::abs(held.Position().x - home.x));
            return false;
        },
        1);
    EXPECT_GT(strayed, 0.05f);
    EXPECT_EQ(held.Position(), home);
    EXPECT_FALSE(Cell(1, 0).isArrowFlying() || Cell(1, 0).isUnlockedArrow());
    EXPECT_EQ(Level().HeartsRemaining(), hearts);

    ASSERT_TRUE(Board().Input.isInputAvailable());
    tap(1);
    EXPECT_TRUE(Cell(1, 0).isArrowFlying() || Cell(1, 0).isUnlockedArrow());
}

namespace {

struct FarFlight {
    const char* Board;
    List<std::string> Rows;
};

void PrintTo(const FarFlight& flight, std::ostream* out) {
    *out << flight.Board;
}

class FarFlightTest : public BoardTest, public testing::WithParamInterface<FarFlight> {};

List<std::string> Column(int height, const std::string& bottom) {
    List<std::string> rows = List<std::string>::Filled(height - 1, std::string(bottom.size(), '.'));
    rows.Add(bottom);
    return rows;
}

}  // namespace

// The camera draws back at the win, which would keep the arrows still in the air in sight for seconds of their flight:
// however far a tall or a wide board leaves them to go, the last taps' arrows have landed before the headline comes.
TEST_P(FarFlightTest, HasLandedBeforeTheWinsHeadlineComes) {
    Play(GetParam().Rows);
    const Handle<Node> arrow = Cell(0, 0).LevelArrowView()->Self();
    Do("solve");
    const std::string headline = Localization::Translate("win.congratulations");
    const auto shown = [&] {
        const auto texts = Inspector::VisibleTexts();
        return std::find(texts.begin(), texts.end(), headline) != texts.end();
    };
    ASSERT_TRUE(Driver().WaitUntil(shown, 5));
    EXPECT_EQ(EcsExtensions::ActiveArrowTweenCount(), 0);
    const Rect view = Board().CameraView().PictureCamera().VisibleRect();
    EXPECT_FALSE(arrow && arrow->ActiveInHierarchy() && view.Contains(arrow->Position()));
}

INSTANTIATE_TEST_SUITE_P(Boards, FarFlightTest,
                         testing::Values(FarFlight{"Small", {">......."}}, FarFlight{"Tall", Column(30, "^^^^")},
                                         FarFlight{"Wide", List<std::string>::Filled(4, ">" + std::string(29, '.'))}),
                         [](const testing::TestParamInfo<FarFlight>& info) { return std::string(info.param.Board); });

TEST_F(BoardTest, RepeatedAndHastyMistakesAreFreeButNewOnesLoseTheLevel) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Configs().GameConfig->LifeConsumeDelay = 0.6f;
    Play({">>^", "><."});
    Level().ReplaceHeartsRemaining(3);
    const struct {
        const char* Tap;
        double Pause;
        int Hearts;
    } steps[] = {{"cell 1 1", 1, 2}, {"cell 1 1", 1, 2}, {"cell 0 1", 1, 2}, {"cell 0 0", 0, 1}, {"cell 1 0", 1, 1}};
    for (const auto& step : steps) {
        Do(step.Tap);
        Driver().Wait(step.Pause);
        EXPECT_EQ(Level().HeartsRemaining(), step.Hearts) << step.Tap;
    }
    EXPECT_EQ(Progress().Errors, 3);

    Do("cell 1 1");
    Do("wait 0.5");
    EXPECT_TRUE(Board().States.IsIn<GameLostState>());
    EXPECT_FALSE(Board().Input.isInputAvailable());
}

// Hearts bought back after a loss do not end the mistake chain: the arrow of the mistake that lost the level keeps its
// red square, since repeating that mistake still costs nothing.
TEST_F(BoardTest, HeartsBoughtBackLeaveTheChainsSquareOnTheMistakeThatIsStillFree) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Configs().GameConfig->LifeConsumeDelay = 0.6f;
    Play({">>^", "><."});
    Level().ReplaceHeartsRemaining(2);
    const auto square = [this] {
        return Cell(0, 0).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>()->Color;
    };
    for (const char* tap : {"cell 1 1", "cell 0 0"}) {
        Do(tap);
        Do("wait 1");
    }
    ASSERT_TRUE(Board().States.IsIn<GameLostState>());
    Do("ads reward");
    Do("await NoHeartsView/Ad");
    Do("press NoHeartsView/Ad");
    ASSERT_TRUE(Driver().WaitUntil([&] { return !Board().States.IsIn<GameLostState>(); }, 10));
    Do("wait 1");
    EXPECT_NE(square(), Color::White()) << "the chain's square, back in play";
    const int hearts = Level().HeartsRemaining();
    Do("cell 0 0");
    Do("wait 1");
    EXPECT_EQ(Level().HeartsRemaining(), hearts) << "a repeat of the chain's mistake";
}

// The arrow that a mistake chain began on may be broken by the hammer: the chain still knows it, a tap on its open
// cell does nothing, and a mistake on another arrow begins a new chain and costs.
TEST_F(BoardTest, AMistakeChainsArrowBrokenByTheHammerLeavesTheNextMistakeToCost) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Configs().GameConfig->LifeConsumeDelay = 0.6f;
    Play({">>.<"});
    Level().ReplaceHeartsRemaining(3);
    Do("cell 1 0");
    Do("wait 1");
    ASSERT_EQ(Level().HeartsRemaining(), 2);
    // As the hammer breaks it.
    EcsExtensions::BreakCells(Board(), EcsExtensions::WholeArrow(Board(), Cell(1, 0)), true);
    Do("wait 1");
    ASSERT_TRUE(Cell(1, 0).isUnlockedArrow());
    const struct {
        int X, Hearts;
    } steps[] = {{1, 2}, {3, 1}, {3, 1}};
    for (const auto& step : steps) {
        Do("cell " + std::to_string(step.X) + " 0");
        Do("wait 1");
        EXPECT_EQ(Level().HeartsRemaining(), step.Hearts) << step.X;
    }
}

// An arrow blocked by its neighbour has no room to bounce, and a repeat of a chain's mistake costs nothing: the tap
// still knocks the arrow against its neighbour, so that the board never seems dead.
TEST_F(BoardTest, ARepeatedMistakeWithNoRoomToBounceStillKnocksTheArrow) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Play({"><"});
    const Node& arrows = *Cell(0, 0).LevelArrowView()->Self().Find("Arrows");
    const Vector2 home = arrows.Position();
    Do("cell 0 0");
    Do("wait 1");
    const int hearts = Level().HeartsRemaining();
    Do("cell 0 0");
    float forward = 0;
    Driver().WaitUntil([&] { return forward = std::max(forward, arrows.Position().x - home.x), false; }, 0.5);
    EXPECT_GT(forward, 0.05f);
    EXPECT_EQ(arrows.Position(), home);
    EXPECT_EQ(Level().HeartsRemaining(), hearts);
    EXPECT_FALSE(Cell(0, 0).isArrowFlying());
}

// Behind the chain's arrow a tap costs nothing, whether it knocks at its neighbour or bounces across a gap, and no
// hearts bar or shake answers it: its square flashes red as any blocked tap's does, so that the player sees the arrow
// is stuck, and lands on white, leaving the chain's arrow the one red square. A tap on the chain's arrow itself keeps
// its square red throughout. So too in the moments after the chain's heart, once the shake lets a finger through
// again and the grace after a lost heart still runs: these taps are no new mistake to be let off.
TEST_F(BoardTest, AFreeMistakeBehindTheChainFlashesRedAsABlockedTapDoes) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Configs().GameConfig->LifeConsumeDelay = 0.6f;
    const struct {
        const char* Row;
        int Chain;
        bool OnTheChain;
        float After;
    } cases[] = {
        {">><", 1, false, 1},     {">.><", 2, false, 1},  {">><", 1, false, 0.4f},
        {">.><", 2, false, 0.4f}, {">><", 1, true, 0.4f}, {">.><", 2, true, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Row << (c.OnTheChain ? " on the chain" : " behind it") << " after "
                                        << c.After << " s");
        Play({c.Row});
        Level().ReplaceHeartsRemaining(3);
        Do(Format("cell {0} 0", c.Chain));
        Driver().Wait(c.After);
        ASSERT_TRUE(Board().Input.isInputAvailable()) << "a finger reaches the board";
        ASSERT_EQ(Level().HeartsRemaining(), 2);
        const int x = c.OnTheChain ? c.Chain : 0;
        const LevelArrowView& view = *Cell(x, 0).LevelArrowView();
        const Node& arrows = *view.Self().Find("Arrows");
        const SpriteRenderer& square = *view.Self().Find("Square")->Get<SpriteRenderer>();
        const SpriteRenderer& chainSquare =
            *Cell(c.Chain, 0).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>();
        const Vector2 home = arrows.Position();
        const Vector2 place = view.Self().Position();
        const int taps = Progress().ArrowTaps;

        TapCell(Driver(), Board().CameraView(), x, 0);
        ASSERT_EQ(Progress().ArrowTaps, taps + 1) << "the tap is taken";
        float forward = 0;
        float reddest = 0;
        float palest = 1;
        Driver().WaitUntil(
            [&] {
                forward = std::max(forward, view.Self().Position().x - place.x + arrows.Position().x - home.x);
                reddest = std::max(reddest, square.Color.R - square.Color.B);
                palest = std::min(palest, square.Color.R - square.Color.B);
                return false;
            },
            1.5);
        EXPECT_GT(forward, c.OnTheChain && c.Chain == 1 ? 0.05f : 0.25f);
        EXPECT_GT(reddest, 0.3f) << "the square answers the tap as a blocked one";
        if (c.OnTheChain) {
            EXPECT_GT(palest, 0.3f) << "the chain's square never leaves its red";
        } else {
            EXPECT_EQ(square.Color, Color::White());
        }
        EXPECT_GT(chainSquare.Color.R - chainSquare.Color.B, 0.3f) << "the chain's arrow stays red";
        EXPECT_EQ(arrows.Position(), home);
        EXPECT_EQ(view.Self().Position(), place);
        EXPECT_EQ(Level().HeartsRemaining(), 2);
        EXPECT_FALSE(Cell(x, 0).isArrowFlying());
    }
}

// A mistake made moments after a heart was lost costs none, and must be seen to: its square glows the free blue with no
// frame of red, and the hearts still held hop while the spent one stays grey and still.
TEST_F(BoardTest, AMistakeInTheMomentAfterALostHeartIsSeenToCostNothing) {
    Configs().GameConfig->LifeConsumeDelay = 0.6f;
    for (const bool chains : {false, true}) {
        SCOPED_TRACE(chains ? "with mistake chains" : "without");
        Configs().GameDifficultyConfig->UseMistakeChains = chains;
        Play({"><"});
        Level().ReplaceHeartsRemaining(3);
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        const Node& bar = scene->TryGetObject<GameplayBarsView>()->HeartsBarView->Self();
        const auto hearts = [&](const char* key) {
            List<const Image*> found;
            for (const Handle<Image>& image : bar.GetAllInChildren<Image>()) {
                if (image->Self().ActiveInHierarchy() && image->Enabled() && image->Sprite.Key() == key)
                    found.Add(&*image);
            }
            return found;
        };
        const auto squareOf = [&](int x) -> const SpriteRenderer& {
            return *Cell(x, 0).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>();
        };
        // The mistake that loses the heart is charged, and shows it.
        const SpriteRenderer& charged = squareOf(0);
        float chargedRed = 0;
        Do("cell 0 0");
        Driver().WaitUntil([&] { return chargedRed = std::max(chargedRed, charged.Color.R - charged.Color.B), false; },
                           0.3);
        ASSERT_EQ(Level().HeartsRemaining(), 2);
        EXPECT_GT(chargedRed, 0.3f) << "a mistake that costs a heart flashes red";
        const int errors = Progress().Errors;

        const SpriteRenderer& square = squareOf(1);
        float bluest = 0;
        float reddest = 0;
        float highestHop = 0;
        float greyLargest = 0;
        int greyCount = 0;
        Do("cell 1 0");
        Driver().WaitUntil(
            [&] {
                bluest = std::max(bluest, square.Color.B - square.Color.R);
                // Landed, a chain's new arrow takes the chain's red square, which marks the mistake to repeat freely.
                if (Cell(1, 0).isArrowFlying()) reddest = std::max(reddest, square.Color.R - square.Color.B);
                for (const Image* held : hearts(Lives::Picture(LivesKind::Hearts)))
                    highestHop = std::max(highestHop, held->Self().LocalScale().x);
                const List<const Image*> grey = hearts("emoji/grey-heart");
                greyCount = std::max(greyCount, static_cast<int>(grey.Count()));
                for (const Image* spent : grey) greyLargest = std::max(greyLargest, spent->Self().LocalScale().x);
                return false;
            },
            0.5);
        EXPECT_EQ(Level().HeartsRemaining(), 2) << "the heart lost just before covers it";
        EXPECT_EQ(Progress().Errors, errors + 1);
        EXPECT_GT(bluest, 0.1f) << "the square answers the tap";
        EXPECT_LT(reddest, 0.01f) << "no red on a mistake that costs nothing";
        EXPECT_GT(highestHop, 1.05f) << "the hearts held show they are kept";
        EXPECT_EQ(hearts(Lives::Picture(LivesKind::Hearts)).Count(), 2);
        EXPECT_EQ(greyCount, 1) << "the spent heart stays grey throughout";
        EXPECT_FLOAT_EQ(greyLargest, 1) << "no spent heart is lost again";
        if (chains) {
            // The chain has moved to the new arrow: it lands on red, and the arrow that held the chain before is
            // white again.
            const SpriteRenderer& landed = squareOf(1);
            EXPECT_GT(landed.Color.R - landed.Color.B, 0.3f) << "the chain's new arrow lands on red";
            EXPECT_EQ(squareOf(0).Color, LevelArrowView::SquareColor) << "the chain's old arrow is white again";
        }
    }
}

// With hearts that never run out no mistake costs one, and none flashes red: each glows the free blue.
TEST_F(BoardTest, AMistakeWithHeartsThatNeverRunOutGlowsTheFreeBlue) {
    for (const bool chains : {false, true}) {
        SCOPED_TRACE(chains ? "with mistake chains" : "without");
        Configs().GameDifficultyConfig->UseMistakeChains = chains;
        Play({"><"});
        Level().isInfiniteHearts(true);
        const int hearts = Level().HeartsRemaining();
        const int errors = Progress().Errors;
        const SpriteRenderer& square = *Cell(0, 0).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>();
        float bluest = 0;
        float reddest = 0;
        Do("cell 0 0");
        Driver().WaitUntil(
            [&] {
                bluest = std::max(bluest, square.Color.B - square.Color.R);
                if (Cell(0, 0).isArrowFlying()) reddest = std::max(reddest, square.Color.R - square.Color.B);
                return false;
            },
            0.5);
        EXPECT_EQ(Progress().Errors, errors + 1);
        EXPECT_EQ(Level().HeartsRemaining(), hearts);
        EXPECT_GT(bluest, 0.1f) << "the square answers the tap";
        EXPECT_LT(reddest, 0.01f) << "no red on a mistake that costs nothing";
    }
}

TEST_F(BoardTest, ANewMistakeChainClearsOnlyTheSquareThatStillShowsTheOldOne) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    Play({"..><", ">^.."});
    const auto square = [](const LevelArrowView& view) {
        return view.Self().Find("Square")->Get<SpriteRenderer>()->Color;
    };
    const Handle<LevelArrowView> first = Cell(0, 0).LevelArrowView();
    Do("cell 0 0");
    Do("wait 1");
    EXPECT_NE(square(*first), Color::White()) << "the chain shows on its square";
    Do("cell 1 0");
    Do("wait 1");
    Do("cell 0 0");
    ASSERT_TRUE(Driver().WaitUntil([&] { return Cell(0, 0).isViewCleanedUp(); }, 10));

    // The first arrow's view, back from its pool, now shows another chain.
    List<Handle<LevelArrowView>> spawned;
    while (spawned.Count() < 100 && !spawned.Contains(first))
        spawned.Add(Container::Current()->Resolve<ItemFactory>()->GetLevelArrowView());
    ASSERT_TRUE(spawned.Contains(first));
    first->SetSquareColor(LevelArrowColorState::Error);
    Do("cell 2 1");
    Do("wait 1");
    EXPECT_NE(square(*first), Color::White()) << "the old chain's arrow has flown off";
    ObjectPool::RecycleAll(spawned);

    const Handle<LevelArrowView> third = Cell(2, 1).LevelArrowView();
    EXPECT_NE(square(*third), Color::White());
    Do("cell 3 1");
    Do("wait 1");
    EXPECT_EQ(square(*third), Color::White()) << "a new chain clears the last one";
}

// A mistake on another arrow while the chain's arrow is still on its long bounce moves the chain there: the first
// arrow comes home on white, and only the new one keeps the red.
TEST_F(BoardTest, AChainMovedOnDuringALongBounceLeavesItsFirstSquareWhiteAsItLands) {
    Configs().GameDifficultyConfig->UseMistakeChains = true;
    const std::string gap(18, '.');
    Play({"><" + gap, ">" + gap + "<"});
    const auto square = [this](int x, int y) {
        return Cell(x, y).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>()->Color;
    };
    Do("cell 0 0");
    ASSERT_TRUE(Driver().WaitUntil([&] { return Board().Input.isInputAvailable(); }, 2));
    ASSERT_TRUE(Cell(0, 0).isArrowFlying()) << "the bounce outlasts the shake";
    Do("cell 0 1");
    ASSERT_TRUE(Driver().WaitUntil([&] { return !Cell(0, 0).isArrowFlying() && !Cell(0, 1).isArrowFlying(); }, 5));
    Do("wait 0.5");
    EXPECT_EQ(square(0, 0), LevelArrowView::SquareColor) << "the first arrow, landed after the chain moved on";
    EXPECT_GT(square(0, 1).R - square(0, 1).B, 0.3f) << "the chain's new arrow";
}

TEST_F(BoardTest, LeavingInMidFlightRestoresTheBoardExactly) {
    Start->IsSpawnGold = true;
    Play({"<^^>", "<<>>", "<vv>"});
    Do("cell 1 1");
    Do("solve 4");
    const Json before = Do("board");
    Reenter();
    EXPECT_EQ(Level().LevelStartType(), "continue");
    EXPECT_EQ(Do("board"), before);
    EXPECT_EQ(Do("solve")["tapped"], 8);
}

TEST_F(BoardTest, ATimedLevelWaitsForTheFirstTapAndCollectsItsTimerCells) {
    TimerModeConfig& config = *Configs().TimerModeConfig;
    config.SecondsPerTile = 10;
    config.SecondsGainForGoldTile = 7;
    config.MissTimePenalty = 5;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play({">^.", ">.o", "..o"});
    Progress().TimerCells = {{2, 1}, {2, 0}};
    Reenter();
    const float full = Level().LevelTimer();
    Do("wait 2");
    EXPECT_EQ(Level().LevelTimer(), full);

    Do("cell 0 2");
    Do("cell 0 1");
    Do("wait 1");
    EXPECT_TRUE(Cell(2, 1).isUnlockedArrow()) << "the arrow crossed it";
    EcsExtensions::ArrowUnlock(Board(), Cell(2, 1), true);
    EXPECT_NEAR(Level().LevelTimer() + Progress().TimeSpent, full - 5 + 7, 0.01f) << "a cell pays only once";

    Do("cell 1 2");
    Do("cell 0 2");
    EXPECT_EQ(Substate(), "LevelEndState");
}

// The seconds a mistake costs come off the clock in sight: it flashes red and wears a tag of the seconds lost while
// they float up from the arrow, and is back in its own look, tag gone, once they have gone.
TEST_F(BoardTest, AMistakeInATimedLevelFlashesTheClockRedAndTagsItWithTheSecondsLost) {
    Configs().TimerModeConfig->SecondsPerTile = 10;
    Configs().TimerModeConfig->MissTimePenalty = 5;
    Configs().TimerModeConfig->RedTimerThreshholdSeconds = 0;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play({">^.", ">^o", "..o"});
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Handle<GameTimerView> timer = scene->TryGetObject<GameTimerView>();
    const List<Handle<Kit::Plate>> plates = timer->Self().GetAllInChildren<Kit::Plate>();
    ASSERT_EQ(plates.Count(), 2);
    const Handle<Kit::Plate> clock = plates[0];
    const Handle<Kit::Plate> tag = plates[1];
    Do("wait 1");
    ASSERT_EQ(clock->Face->Color, Theme::Blue.Face);
    const Vector2 rest = timer->Self().AnchoredPosition();

    // Two arrows in other rows, for a tap on the same red arrow again is already paid for.
    for (const int mistake : {2, 1}) {
        const float before = Level().LevelTimer();
        Do(Format("cell 0 {0}", mistake));
        EXPECT_NEAR(Level().LevelTimer(), before - 5, 0.5f) << mistake;
        EXPECT_EQ(clock->Face->Color, Theme::Red.Face);
        EXPECT_TRUE(tag->Self().ActiveInHierarchy());
        EXPECT_EQ(tag->Caption->Text(), "-5s");
        Do("wait 1.5");
        EXPECT_EQ(clock->Face->Color, Theme::Blue.Face) << mistake;
        EXPECT_FALSE(tag->Self().ActiveInHierarchy()) << mistake;
        EXPECT_EQ(timer->Self().AnchoredPosition(), rest) << "the shake ends where it began";
    }
}

TEST_F(BoardTest, ATimedLevelsTimeComesFromItsDifficultyEvenWhenAPatchLeavesTheBandWithoutARange) {
    Configs().TimerModeConfig->SecondsPerTile = 10;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Start->TimerModeLevelModifier = 0.5f;
    List<DifficultyRangeData>& ranges = Configs().GameDifficultyConfig->DifficultyParams;
    const struct {
        List<DifficultyRangeData> Ranges;
        float Modifier;
    } cases[] = {
        {{{.Difficulty = 0, .Min = 0, .Max = 100, .TimerModeModifier = 1.5f}}, 1.5f},
        // The band is past the end of the ranges: the last range stands in for it.
        {{{.Difficulty = 3, .Min = 0, .Max = 100, .TimerModeModifier = 2}}, 2},
        {{}, 1},
    };
    for (const auto& [patched, modifier] : cases) {
        ranges = patched;
        Play({">^.", ">.o"});
        EXPECT_FLOAT_EQ(Progress().TimeRemaining, 10 * Progress().TotalCells * modifier * 0.5f) << modifier;
        EXPECT_EQ(Level().LevelTimer(), Progress().TimeRemaining);
        Progress().HeartsRemaining = 0;  // the next start makes a new record
    }
}

TEST_F(BoardTest, ComboTimersSeekTheViewBombsACoveredNeighbourAndGoldAnyPlainCell) {
    const auto columnsOf = [](const PlacedCells& placed) {
        List<int> columns =
            placed.Cells.Select([](const Handle<LevelImageEntity>& cell) { return cell->GridPosition().x; });
        columns.Sort();
        return columns;
    };
    const auto view = [] { return &Container::Current()->Resolve<GameVariables>()->ScreenRect; };

    Play({"<<<<<<<<"});
    // The view is the last two cells of the row, exactly on its far and upper edges.
    *view() = {{6, 0}, {1, 0}};
    EXPECT_EQ(columnsOf(Container::Current()->Resolve<TapChainCells>()->PlaceTimers(2)), List<int>({6, 7}));

    // Golden cells take no heed of the view: one at a time on the six plain cells left, put back each time, they fall
    // on the half in view and on the half out of it alike, not always on one cell or one side.
    *view() = {{0, 0}, {2, 0}};
    int inView = 0;
    for (int round = 0; round < 24; ++round) {
        const PlacedCells placed = Container::Current()->Resolve<TapChainCells>()->PlaceGold(1);
        ASSERT_EQ(placed.Cells.Count(), 1);
        if (placed.Cells[0]->GridPosition().x <= 2) ++inView;
        placed.Cells[0]->isGoldenArrow(false);
    }
    EXPECT_GE(inView, 4);
    EXPECT_LE(inView, 20);

    // The one cell in view has nothing covered beside it, and the one above the gap touches others only at corners;
    // the two out of view have each other at their sides, and a golden one among them takes its bomb as well.
    Progress().HeartsRemaining = 0;  // the next start makes a new record
    Play({".<..", "<.<<"});
    *view() = {{0, 0}, {0, 0}};
    LevelImageEntity& golden = Cell(3, 0);
    golden.isGoldenArrow(true);
    Progress().GoldCells.Add(golden.GridPosition());
    const PlacedCells bombs = Container::Current()->Resolve<TapChainCells>()->PlaceBombs(BombCellType::Default, 2);
    EXPECT_EQ(columnsOf(bombs), List<int>({2, 3}));
    EXPECT_TRUE(golden.hasBombCell());
    EXPECT_FALSE(golden.isGoldenArrow());
    EXPECT_FALSE(Progress().GoldCells.Contains(golden.GridPosition()));
}

TEST_F(BoardTest, AnArmedBoosterIsNotSpentOnAutomaticTaps) {
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play({">...o", "^...."});
    Do("cell 0 1");
    Board().Input.isProcessHammerBooster(true);
    EcsExtensions::ArrowUnlock(Board(), Cell(0, 0), true);
    Do("wait 1");
    EXPECT_FALSE(Cell(4, 1).isUnlockedArrow());
    EXPECT_TRUE(Board().Input.isProcessHammerBooster());

    Board().Input.isProcessHammerBooster(false);
    Do("wait 0.1");
    EXPECT_EQ(Substate(), "LevelEndState");
}

TEST_F(BoardTest, AnArrowFlyingOverAnArmedHammerLeavesItsTargetToThePlayer) {
    // The hammer's bar has slid into place before the arrow reaches the far end.
    Play({">" + std::string(22, '.') + "o", "^" + std::string(23, '.')});
    Do("cell 0 1");
    Board().Input.isProcessHammerBooster(true);
    Do("wait 2");
    EXPECT_FALSE(Cell(23, 1).isUnlockedArrow()) << "the flight made no tap for the hammer";
    EXPECT_TRUE(Board().Input.isProcessHammerBooster());

    Board().Input.isProcessHammerBooster(false);
    Do("cell 0 0");
    Do("cell 23 1");
    EXPECT_EQ(Substate(), "LevelEndState");
}

TEST_F(BoardTest, ALineLeavesTogetherOrCostsOneMistake) {
    Configs().GameConfig->IsLineTapEnabled = true;
    Play({">>.>^"});
    Do("cell 0 0");
    EXPECT_EQ(Progress().Errors, 1);
    EXPECT_FALSE(Cell(1, 0).isArrowFlying());
    Do("cell 4 0");
    Do("cell 0 0");
    EXPECT_EQ(Substate(), "LevelEndState");
}

TEST_F(BoardTest, GesturesMoveTheCameraWithinThePictureAndTapNothing) {
    Data->CustomStartZoom = false;
    Play(List<std::string>::Filled(24, std::string(24, '^')));
    MetaCameraView& camera = Board().CameraView();
    const Vector2 middle = Screen::Size() / 2.0f;
    for (int drag = 0; drag < 12; ++drag) Driver().Drag(middle, middle + Vector2(200, 0));
    EXPECT_NEAR(camera.PictureCamera().VisibleRect().Min.x, -3, 2.5f);

    // The player may draw out past the farthest zoom of play, to the whole picture: the whole board shows.
    Driver().Wheel(middle, -100);
    const float widest = camera.CameraSize();
    EXPECT_GT(widest, camera.PictureMaxScale());
    const Camera& view = camera.PictureCamera();
    EXPECT_GE(view.WorldToScreenPoint({-0.5f, 0}).x, -0.5f);
    EXPECT_LE(view.WorldToScreenPoint({23.5f, 0}).x, Screen::Size().x + 0.5f);

    Input::ReportFingerDown(1, middle);
    Input::ReportFingerDown(2, middle + Vector2(20, 0));
    Driver().RunFrames(2);
    Input::ReportFingerMove(2, middle + Vector2(220, 0));
    Driver().RunFrames(2);
    Input::ReportFingersLost();
    Driver().RunFrames(3);
    EXPECT_NEAR(camera.CameraSize(), widest - 4, 0.01f);
    EXPECT_EQ(Progress().ArrowTaps, 0);

    Do("cell 12 23");
    Do("wait 4");
    Do("cell 12 23");
    Do("cell 12 23");
    Do("wait 1.5");
    EXPECT_EQ(camera.CameraSize(), camera.PictureMinScale) << "a double tap near the whole picture zooms in";
    Do("cell 12 23");
    Do("cell 12 23");
    Do("wait 1.5");
    EXPECT_NEAR(camera.CameraSize(), widest, 0.01f) << "and the next one zooms out to the whole picture again";
}

// Only taps that leave room for a second one pair up: a tap beside the board is never half of a double tap. A double
// tap near the closest zoom shows the whole board, on its middle.
TEST_F(BoardTest, ADoubleTapNeedsBothTapsOnTheBoardAndZoomsOutOnItsMiddle) {
    Play({"o.", "^^"});
    MetaCameraView& camera = Board().CameraView();
    const auto tap = [&](int x, int y) { TapCell(Driver(), camera, x, y); };
    tap(0, 1);
    Driver().Wait(1);
    ASSERT_TRUE(Cell(0, 1).isUnlockedArrow()) << "the first tap opens the plain cell";
    const float start = camera.CameraSize();
    for (const auto& [second, zooms] : {std::pair{Vector2Int(1, 1), false}, std::pair{Vector2Int(0, 1), true}}) {
        tap(0, 1);
        tap(second.x, second.y);
        Driver().Wait(1.5);
        EXPECT_EQ(camera.CameraSize() != start, zooms) << "second tap at " << second.x << " " << second.y;
    }

    // The next one zooms out to the whole board, centred on its tiles.
    tap(0, 1);
    tap(0, 1);
    Driver().Wait(1.5);
    ASSERT_GT(camera.CameraSize(), camera.PictureMinScale);
    const float left = camera.PictureCamera().WorldToScreenPoint(Vector2(-0.5f, 0)).x;
    const float right = camera.PictureCamera().WorldToScreenPoint(Vector2(1.5f, 0)).x;
    EXPECT_NEAR((left + right) / 2, Screen::Size().x / 2, 0.5f);
}

// A level's own start zoom is fitted on the reference phone, and shows the whole board between the grounds under the
// bars; a bigger board starts close up, as on the phone, and none starts farther out than a cell can be touched.
TEST_F(BoardTest, AFittedBoardStartsWholeBetweenTheBarsOnEveryWindowAndABigOneStartsCloseUp) {
    const auto playNew = [this](int columns, int rows) {
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(SolidWithAMove(columns, rows));
        Do("wait 2");
    };
    // What the content baker gives a board of that many columns.
    const auto fitZoom = [this](int columns) {
        Data->CustomStartZoom = true;
        Data->StartZoom = (columns + 1.2f) / 0.92f;
    };
    // Where the soft edge of a ground fades out, in screen pixels from the bottom.
    const auto clearFrom = [](const char* edge, bool below) {
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        const Handle<Node> found = scene->TryGetObject<GameplayGradientsView>()->Self().Find(edge);
        const Rect rect = found->LocalRect();
        return ScreenSpace::FromLocal(*found, below ? rect.Min : rect.Max()).y;
    };
    // The banner below the boosters, which comes in once the level has begun: the board is framed for its room.
    Configs().BannerAdsConfig->Conditions.Clear();
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        fitZoom(8);
        playNew(8, 11);
        ASSERT_GT(Container::Current()->Resolve<BannerAdsController>()->GetBannerPixelHeight(), 0);
        const Camera& camera = Board().CameraView().PictureCamera();
        const Vector2 lowest = camera.WorldToScreenPoint({-0.5f, -0.5f});
        const Vector2 highest = camera.WorldToScreenPoint({7.5f, 10.5f});
        EXPECT_GE(lowest.x, 0);
        EXPECT_LE(highest.x, Screen::Size().x);
        EXPECT_GT(lowest.y, clearFrom("BottomEdge", false)) << "the lowest row stands clear of the boosters' ground";
        EXPECT_LT(highest.y, clearFrom("TopEdge", true)) << "the highest row stands clear of the top bars' ground";
        for (const char* edge : {"TopEdge", "BottomEdge"}) {
            const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
            const Node& ground = *scene->TryGetObject<GameplayGradientsView>()->Self().Find(edge);
            const Rect rect = ground.LocalRect();
            EXPECT_LE(ScreenSpace::FromLocal(ground, rect.Min).x, 0.5f) << edge << " reaches the window's sides";
            EXPECT_GE(ScreenSpace::FromLocal(ground, rect.Max()).x, Screen::Size().x - 0.5f) << edge;
        }

        // The icons of two running offers stand in a row on a band below the bars: a fitted board starts whole below
        // it, a bigger one near its middle and cut at each side, between two columns at the window's margin, where the
        // ground comes solid, so that its edge tiles show whole and fade into it. Dragged, every edge comes clear of
        // the band, the boosters and the window.
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
        const List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 2), offers.AddOfferView({}, 1)};
        // Where the solid ground under the bars ends, or the band's below them where the icons stand in a row there.
        const auto ceiling = [&] { return std::min(offers.ScreenBandFoot(), clearFrom("TopEdge", false)); };
        const Vector2 middle = Screen::Size() / 2.0f;
        // The board's edges on the screen: left, right, bottom, top.
        const auto edges = [&](int columns, int rows) {
            const Vector2 low = camera.WorldToScreenPoint({-0.5f, -0.5f});
            const Vector2 high = camera.WorldToScreenPoint({columns - 0.5f, rows - 0.5f});
            return std::array{low.x, high.x, low.y, high.y};
        };
        // The row comes in over the board framed before it, which glides to make room: whole below it where it fits,
        // else cut alike under the row and the boosters.
        Do("wait 1");
        {
            const float band = ceiling();
            const float bottom = clearFrom("BottomEdge", true);
            const float cell = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
            const auto [left, right, low, high] = edges(8, 11);
            if (11.4f <= (band - bottom) / cell) {
                EXPECT_LE(high, band + 0.5f) << "the board makes room for the row that came in";
                EXPECT_GE(low, bottom - 0.5f);
            } else {
                // Cut between two rows under the row or the boosters, a whole row or none out of sight at each end.
                for (const float past : {(high - band) / cell, (bottom - low) / cell}) {
                    EXPECT_TRUE(past <= 0.05f || (past >= 0.9f && OffBetweenLines(past) <= 0.1f))
                        << "the board makes room for the row that came in: " << past << " rows past an end";
                }
            }
        }
        // Icons whose countdowns are hidden still keep their buttons' room: a tip stands below the buttons.
        {
            for (const Handle<OfferIngameWidget>& icon : icons) icon->Text->Self().Parent()->SetActive(false);
            const std::optional<TipArea> tips = TipRoom::Current();
            ASSERT_TRUE(tips);
            for (const Handle<OfferIngameWidget>& icon : icons) {
                EXPECT_LE(tips->Ceiling * Screen::Size().y, ScreenSpace::RectOf(icon->Button->Self()).Min.y + 0.5f)
                    << "a tip stands over the button of an icon whose countdown is hidden";
            }
            for (const Handle<OfferIngameWidget>& icon : icons) icon->Text->Self().Parent()->SetActive(true);
        }
        for (const auto [columns, rows] :
             {std::pair{8, 11}, std::pair{8, 12}, std::pair{11, 15}, std::pair{12, 15}, std::pair{15, 15}}) {
            SCOPED_TRACE(testing::Message() << columns << "x" << rows);
            fitZoom(columns);
            playNew(columns, rows);
            EXPECT_LT(offers.ScreenBandFoot(), Screen::Size().y) << "the icons stand on their band below the bars";
            const float band = ceiling();
            const std::optional<TipArea> tips = TipRoom::Current();
            ASSERT_TRUE(tips);
            EXPECT_LE(tips->Ceiling * Screen::Size().y, offers.ScreenFoot() + 0.5f) << "a tip stands below the icons";
            // Where the solid ground under the boosters ends.
            const float bottom = clearFrom("BottomEdge", true);
            const float size = Board().CameraView().CameraSize();
            const float cell = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
            const auto [left, right, low, high] = edges(columns, rows);
            // Where a tile can be touched, whether the board shows whole or cut.
            EXPECT_LE(size, Board().CameraView().PictureMaxScale() + 1e-3f);
            const float hiddenLeft = -left / cell;
            const float hiddenRight = (right - Screen::Size().x) / cell;
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const bool everyColumn =
                CameraRules::Hidden(variables, Board().CameraView().PictureMaxScale()).x <= CameraRules::ReadsAsEnding;
            if (columns + 0.4f <= Screen::Size().x / cell) {
                EXPECT_LE(hiddenLeft, 0) << "the board starts whole across";
                EXPECT_LE(hiddenRight, 0);
            } else if (everyColumn) {
                // One whose columns all fit where a tile can be touched shows every one, those at the sides only a
                // little under the soft edges there.
                EXPECT_LE(hiddenLeft, CameraRules::ReadsAsEnding) << "every column in view";
                EXPECT_LE(hiddenRight, CameraRules::ReadsAsEnding);
            } else {
                const EdgeTiles cut = EdgeTilesCut(*Data);
                for (const std::optional<float> off : {cut.Left, cut.Right}) {
                    ASSERT_TRUE(off) << "cut at both sides";
                    EXPECT_LE(*off, 0.1f) << "the window's margin falls between two columns: the edge tile shows whole";
                }
            }
            // A cut between columns at each side may take the view off the board's middle by up to half a tile.
            EXPECT_NEAR(hiddenLeft, hiddenRight, 1.02f) << "on the board's middle, not cut at one side";
            if (rows + 0.4f <= (band - bottom) / cell) {
                EXPECT_LE(high, band + 0.5f) << "no tile starts under the bars";
                EXPECT_GE(low, bottom - 0.5f) << "nor under the boosters' ground";
            } else {
                // Its edge rows end in view, or whole rows lie past the grounds' solid ends, which fall between two.
                const float top = (high - band) / cell;
                const float foot = (bottom - low) / cell;
                const auto cutAt = [](float past) { return past > 0.01f ? std::optional(past) : std::nullopt; };
                const float cleanest = CleanestRowCut(cutAt(top), cutAt(foot), (band - bottom) / cell);
                const auto whole = [&](float past) {
                    return past <= 0.01f || (past >= 0.9f && OffBetweenLines(past) <= std::max(0.1f, cleanest));
                };
                EXPECT_TRUE(whole(top)) << "the top row under the icons' row: " << top << " rows";
                EXPECT_TRUE(whole(foot)) << "the foot row under the boosters: " << foot << " rows";
            }
            for (int drag = 0; drag < 12; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
            EXPECT_GE(edges(columns, rows)[0], 0) << "the left edge comes into the window";
            EXPECT_LE(edges(columns, rows)[3], band) << "and the top edge clear of the row";
            for (int drag = 0; drag < 24; ++drag) Driver().Drag(middle, middle - Vector2(150, -150));
            EXPECT_LE(edges(columns, rows)[1], Screen::Size().x) << "the right edge comes into the window";
            EXPECT_GE(edges(columns, rows)[2], bottom) << "and the bottom edge clear of the boosters";
        }
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        Do("wait 0.5");

        playNew(15, 15);
        const float farthest = Board().CameraView().PictureMaxScale();
        EXPECT_LE(Board().CameraView().CameraSize(), farthest + 1e-3f) << "no farther out than a cell can be touched";
        EXPECT_GT(Board().CameraView().CameraSize(), farthest * 0.85f) << "and drawn in by less than a tile";

        // A big board shows whole as the level opens, then glides in to start as far out as play allows, on its
        // middle.
        Data->CustomStartZoom = false;
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        DrawBoard(*Data, SolidWithAMove(24, 24));
        Container::Current()->Resolve<GameStateMachine>()->Enter<MainGameState>(Start);
        const MergeStateMachine& machine = *Container::Current()->Resolve<MergeStateMachine>();
        ASSERT_TRUE(Driver().WaitUntil([&] { return machine.IsIn<GameplayStartState>(); }, 5));
        Driver().RunFrames(1);
        const Vector2 corner = camera.WorldToScreenPoint({-0.5f, -0.5f});
        const Vector2 farCorner = camera.WorldToScreenPoint({23.5f, 23.5f});
        EXPECT_GE(corner.x, 0) << "as the level opens, the whole board is in view";
        EXPECT_LE(farCorner.x, Screen::Size().x);
        EXPECT_GT(corner.y, clearFrom("BottomEdge", false));
        Do("wait 2");
        EXPECT_LE(Board().CameraView().CameraSize(), farthest + 1e-3f);
        EXPECT_GT(Board().CameraView().CameraSize(), farthest * 0.85f);
        EXPECT_NEAR(camera.ScreenToWorldPoint(Screen::Size() / 2.0f).y, 11.5f, 2) << "on the board's middle";
    }
}

// Every board shows whole between the bars, the band of offers and the window's sides while the level opens, and
// again when drawn all the way out, on a window of any shape. Play starts on the whole board where it fits at a size
// whose tiles can be touched, clear of the soft edges, and otherwise near that size and the board's middle, where the
// board goes on past the window's margin at each side, where the ground comes solid, between two columns there, so
// that the tile at each side shows whole and only its rim fades: no sliver of the next shows. No board starts with less
// than a row out of sight under the grounds: one that the touch size would cut so, as a tall picture of the phone's
// width beside the offers, starts drawn in a little until a whole row is out of sight. No board, whole or cut, rests
// with tiles smaller than a finger takes.
TEST_F(BoardTest, EveryBoardOpensWholeThenWholeOrAtTheTouchSizeAndDrawsOutWhole) {
    Play({"^^", "^^"});
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Camera& camera = Board().CameraView().PictureCamera();
    // Where the solid ground under the top bars or the boosters ends and its soft edge begins, in screen pixels from
    // the bottom.
    const auto solidEnd = [&](const char* edge) {
        const Node& found = *scene->TryGetObject<GameplayGradientsView>()->Self().Find(edge);
        const bool top = std::string_view(edge) == "TopEdge";
        return ScreenSpace::FromLocal(found, top ? found.LocalRect().Max() : found.LocalRect().Min).y;
    };
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    List<Handle<OfferIngameWidget>> icons;
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(window.x, window.y);
        const float units = MetaCameraView::CanvasHeight() / Screen::Size().y;
        for (const int offerCount : {0, 3}) {
            while (icons.Count() < offerCount) icons.Add(offers.AddOfferView({}, icons.Count()));
            for (const auto [columns, rows, ownZoom] :
                 {std::tuple{6, 7, 7.83f}, std::tuple{9, 7, 11.09f}, std::tuple{11, 11, 13.26f},
                  std::tuple{8, 12, 0.0f}, std::tuple{11, 12, 0.0f}, std::tuple{13, 14, 0.0f}, std::tuple{15, 24, 0.0f},
                  std::tuple{29, 30, 0.0f}}) {
                SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", " << offerCount << " offers, "
                                                << columns << "x" << rows);
                Data->CustomStartZoom = ownZoom > 0;
                Data->StartZoom = ownZoom;
                Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
                DrawBoard(*Data, List<std::string>::Filled(rows, std::string(columns, '^')));
                Container::Current()->Resolve<GameStateMachine>()->Enter<MainGameState>(Start);
                // The board's edges on the screen, and whether they lie in what the bars and the window leave clear.
                const auto whole = [&](float room) {
                    const Vector2 low = camera.WorldToScreenPoint({-0.5f, -0.5f});
                    const Vector2 high = camera.WorldToScreenPoint({columns - 0.5f, rows - 0.5f});
                    const float ceiling = std::min(offers.ScreenBandFoot(), solidEnd("TopEdge"));
                    return low.x >= room / units - 0.5f && high.x <= Screen::Size().x - room / units + 0.5f &&
                           low.y >= solidEnd("BottomEdge") - 0.5f && high.y <= ceiling + 0.5f;
                };
                const MergeStateMachine& machine = *Container::Current()->Resolve<MergeStateMachine>();
                ASSERT_TRUE(Driver().WaitUntil([&] { return machine.IsIn<GameplayStartState>(); }, 5));
                // Once the frame has laid the bars out.
                Driver().RunFrames(1);
                EXPECT_TRUE(whole(0)) << "the whole board shows while the level opens";

                Do("wait 2.5");
                const float pitch = (camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x) * units;
                // Where the board goes on past a side or an end of the view, the window's margin or the solid end of
                // the bars' ground falls between two lines of tiles, so that the last one in view shows whole; the
                // picture's own edge row never lies partly past a bar, though where the sizes that cut its sides
                // between two columns leave its rows no room clear of the soft edges, it may stand under them.
                const EdgeTiles cut = EdgeTilesCut(*Data);
                for (const std::optional<float> off : {cut.Left, cut.Right}) {
                    if (off && GoesOnPastTheSides())
                        EXPECT_LE(*off, 0.1f) << "the window's margin lies off the line between two columns";
                }
                // At an end that is within the gap between two rows' faces, as the ground there cannot reach on to
                // the line: the last row in view shows its face whole, and the next row none of its own. Where only
                // the few sizes that keep every column in view cut none of them so, the cleanest of them will do.
                constexpr float BetweenFaces = (1 - MetaCameraView::TileFace) / 2 + 0.005f;
                const float cleanest = CleanestRowCut(
                    cut.Top, cut.Bottom, Container::Current()->Resolve<GameVariables>()->ScreenRect.Size.y);
                for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
                    if (past)
                        EXPECT_TRUE(*past <= 0.05f ||
                                    (*past >= 0.9f && OffBetweenLines(*past) <= std::max(BetweenFaces, cleanest)))
                            << *past << " rows past a bar";
                }
                // A tile is at least as tall as a touch target, where the whole board shows too.
                EXPECT_GE(pitch, Theme::TouchSize - 0.5f) << "a tile can be touched";
                const bool fits =
                    columns * pitch + 2 * Theme::Margin <= Screen::Size().x * units &&
                    rows * pitch + 2 * 56 <=
                        (std::min(offers.ScreenBandFoot(), solidEnd("TopEdge")) - solidEnd("BottomEdge")) * units;
                if (fits) {
                    EXPECT_TRUE(whole(Theme::Margin)) << "a board that fits starts whole, clear of the window's sides";
                    EXPECT_GE(camera.WorldToScreenPoint({-0.5f, 0}).x * units, Theme::Margin - 1);
                } else {
                    EXPECT_LT(pitch * 0.94f, Theme::TouchSize * 1.15f) << "one that does not, at the touch size";
                    const float left = -camera.WorldToScreenPoint({-0.5f, 0}).x;
                    const float right = camera.WorldToScreenPoint({columns - 0.5f, 0}).x - Screen::Size().x;
                    if (std::max(left, right) > 0) EXPECT_NEAR(left, right, 1.02f * pitch / units) << "on its middle";
                    // Dragged, each corner comes whole into what the bars, the band of offers and the window leave,
                    // and the board still fills at least half of it.
                    const Vector2 middle = Screen::Size() / 2.0f;
                    const float ceiling = std::min(offers.ScreenBandFoot(), solidEnd("TopEdge"));
                    const float clearMiddle = (ceiling + solidEnd("BottomEdge")) / 2;
                    for (int drag = 0; drag < 16; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
                    const Vector2 corner = camera.WorldToScreenPoint({-0.5f, rows - 0.5f});
                    EXPECT_GE(corner.x, 0) << "the left edge comes into the window";
                    EXPECT_LE(corner.x, middle.x + 1) << "but no farther than its middle";
                    EXPECT_LE(corner.y, ceiling) << "the top row below the bars";
                    if (rows * pitch / units > ceiling - solidEnd("BottomEdge")) EXPECT_GE(corner.y, clearMiddle - 1);
                    for (int drag = 0; drag < 32; ++drag) Driver().Drag(middle, middle - Vector2(150, -150));
                    const Vector2 far = camera.WorldToScreenPoint({columns - 0.5f, -0.5f});
                    EXPECT_LE(far.x, Screen::Size().x) << "the right edge";
                    EXPECT_GE(far.x, middle.x - 1);
                    EXPECT_GE(far.y, solidEnd("BottomEdge")) << "the bottom row";
                }

                Driver().Wheel(Screen::Size() / 2.0f, -100);
                Do("wait 1");
                EXPECT_TRUE(whole(0)) << "drawn all the way out, the whole board shows";
            }
        }
    }
    // The board goes on under a soft edge at each side of the window, between the grounds.
    for (const char* edge : {"LeftEdge", "RightEdge"}) {
        const Node& side = *scene->TryGetObject<GameplayGradientsView>()->Self().Find(edge);
        const Rect rect = side.LocalRect();
        const Vector2 low = ScreenSpace::FromLocal(side, rect.Min);
        const Vector2 high = ScreenSpace::FromLocal(side, rect.Max());
        const bool left = std::string_view(edge) == "LeftEdge";
        EXPECT_NEAR(left ? low.x : high.x, left ? 0 : Screen::Size().x, 0.5f) << edge << " stands at the window's side";
        EXPECT_NEAR(high.y, solidEnd("TopEdge"), 0.5f) << edge << " meets the ground under the bars";
        EXPECT_NEAR(low.y, solidEnd("BottomEdge"), 0.5f) << edge << " and the boosters' ground";
    }
    for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
}

// A board too big to show whole at a size whose tiles can be touched opens on the whole board, which rests half a
// second from the first frame that shows it, and goes in on where play starts in one glide that sets off gently and
// settles; the board takes touches from the frame it ends. A slow first frame, as a level's first drawing may be, does
// not eat the rest. So on a phone and on a 3:4 window.
TEST_F(BoardTest, ABigBoardRestsWholeThenGlidesGentlyToWherePlayStarts) {
    auto& services = *Container::Current();
    const MergeStateMachine& machine = *services.Resolve<MergeStateMachine>();
    const InputContext& input = *services.Resolve<InputContext>();
    DrawBoard(*Data, List<std::string>::Filled(30, std::string(20, '^')));
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        for (const bool slowFirstFrame : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << window.x << "x" << window.y << (slowFirstFrame ? ", slow first frame" : ""));
            Screen::SetWindowSize(window.x, window.y);
            Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
            services.Resolve<GameStateMachine>()->Enter<MainGameState>(Start);
            ASSERT_TRUE(Driver().WaitUntil([&] { return machine.IsIn<GameplayStartState>(); }, 5));
            const MetaCameraView& camera = Board().CameraView();
            const float whole = camera.CameraSize();
            ASSERT_LT(services.Resolve<LevelInitializer>()->StartCameraSize(), whole * 0.7f) << "play starts drawn in";

            // The camera's size on each frame, from the first of the opening to the first that takes touches.
            List<float> sizes{whole};
            if (slowFirstFrame) {
                Engine::Loop::Frame(0.3f);
                sizes.Add(camera.CameraSize());
            }
            // Frames on which the screen it came from still shows, fading into the ground, show no board yet.
            int unseen = 0;
            while (!input.isInputAvailable() && sizes.Count() < 240) {
                Driver().RunFrames(1);
                unseen += Engine::Drawable::HoldsPicture();
                sizes.Add(camera.CameraSize());
            }
            ASSERT_TRUE(input.isInputAvailable());
            int first = 0;
            while (first + 1 < sizes.Count() && sizes[first + 1] == whole) ++first;
            int last = sizes.Count() - 1;
            while (last > first && sizes[last - 1] == sizes.Last()) --last;
            const int steadyRest = first - (slowFirstFrame ? 1 : 0) - unseen;
            EXPECT_GE(steadyRest, 27) << "the whole board rests long enough to be taken in";
            EXPECT_LE(steadyRest, 36) << "and no longer";
            EXPECT_GE(last - first, 33) << "the glide is unhurried";
            EXPECT_LE(last - first, 45) << "and does not drag";
            EXPECT_LE(sizes.Count() - 1 - last, 2) << "the board takes touches as it ends";
            float widest = 0;
            for (int frame = first; frame < last; ++frame) widest = std::max(widest, sizes[frame] - sizes[frame + 1]);
            EXPECT_LE(sizes[first] - sizes[first + 1], widest * 0.3f) << "it sets off gently, not with a jolt";
            EXPECT_LE(sizes[last - 1] - sizes[last], widest * 0.1f) << "and comes to rest";
        }
    }
}

// A finger that drags while the board glides in from its overview is still dragging when the board takes touches, or
// lifts before: either way it taps nothing, though the glide can bring both its ends onto one tile. A still finger put
// down in the glide and lifted after it taps, though the board moved under it. A plain tap is taken once the glide is
// over.
TEST_F(BoardTest, ADragMadeAsTheBoardGlidesInTapsNothing) {
    auto& services = *Container::Current();
    const MergeStateMachine& machine = *services.Resolve<MergeStateMachine>();
    const InputContext& input = *services.Resolve<InputContext>();
    DrawBoard(*Data, List<std::string>::Filled(30, std::string(20, '^')));
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        for (const auto [drags, liftsInTheGlide] :
             {std::pair(true, false), std::pair(true, true), std::pair(false, false)}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << (drags ? "" : ", still")
                                            << (liftsInTheGlide ? ", lifted" : ""));
            Screen::SetWindowSize(window.x, window.y);
            Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
            services.Resolve<GameStateMachine>()->Enter<MainGameState>(Start);
            ASSERT_TRUE(Driver().WaitUntil([&] { return machine.IsIn<GameplayStartState>(); }, 5));
            const MetaCameraView& camera = Board().CameraView();
            const float whole = camera.CameraSize();
            ASSERT_TRUE(Driver().WaitUntil([&] { return camera.CameraSize() < whole; }, 3));
            ASSERT_FALSE(input.isInputAvailable());
            const int hearts = Level().HeartsRemaining();

            const Vector2 from = Screen::Size() / 2.0f;
            const Vector2 to = drags ? from + Vector2(0, 60) : from;
            Input::ReportFingerDown(0, from);
            Driver().RunFrames(1);
            for (int frame = 1; frame <= 12; ++frame) {
                Input::ReportFingerMove(0, Lerp(from, to, frame / 12.0f));
                Driver().RunFrames(1);
            }
            // Held back, a tap on an arrow shakes it; a drag shakes nothing.
            const Camera& picture = camera.PictureCamera();
            const Node* held = nullptr;
            if (liftsInTheGlide) {
                const Vector2Int cell = camera.CellAt(picture.ScreenToViewportPoint(from));
                held = Cell(cell.x, cell.y).LevelArrowView()->Self().Find("Arrows").Get();
                Input::ReportFingerUp(0, to);
            }
            const Vector2 home = held ? held->Position() : Vector2();
            float strayed = 0;
            ASSERT_TRUE(Driver().WaitUntil(
                [&] {
                    if (held) strayed = std::max(strayed, Distance(held->Position(), home));
                    return input.isInputAvailable();
                },
                3));
            EXPECT_EQ(strayed, 0);
            Driver().RunFrames(3);
            if (!liftsInTheGlide) {
                Input::ReportFingerUp(0, to);
                Driver().RunFrames(3);
            }
            if (!drags) {
                EXPECT_EQ(Progress().ArrowTaps, 1) << "the still finger's tap is taken";
                EXPECT_EQ(Level().HeartsRemaining(), hearts - 1);
                continue;
            }
            EXPECT_EQ(Progress().ArrowTaps, 0);
            EXPECT_EQ(Level().HeartsRemaining(), hearts);

            Driver().Tap(to);
            EXPECT_EQ(Progress().ArrowTaps, 1) << "a tap on the settled board is taken";
            EXPECT_EQ(Level().HeartsRemaining(), hearts - 1) << "and a blocked arrow costs its heart";
        }
    }
}

// A board drawn out to keep it whole when a row of offers' icons comes in under the bars, or drawn in to cut its rows
// cleanly there, comes back when the icons leave to the size and the place that it had before them, and is not left
// small with room to spare, or closer than play opened it.
TEST_F(BoardTest, ABoardFramedAnewForARowOfIconsComesBackWhenTheyLeave) {
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    int reframed = 0;
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(window.x, window.y);
        for (const auto [columns, rows] : {std::pair{9, 12}, std::pair{9, 13}, std::pair{10, 14}, std::pair{12, 15}}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", " << columns << "x" << rows);
            Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
            Play(List<std::string>::Filled(rows, std::string(columns, '^')));
            Do("wait 2");
            const MetaCameraView& camera = Board().CameraView();
            const float before = camera.CameraSize();
            const Vector2 place = camera.PictureCameraTransform().Position();
            List<Handle<OfferIngameWidget>> icons;
            for (int icon = 0; icon < 4; ++icon) icons.Add(offers.AddOfferView({}, icon));
            Do("wait 1.5");
            const float amid = camera.CameraSize();
            for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
            Do("wait 1.5");
            if (std::abs(amid - before) <= 0.05f) continue;
            ++reframed;
            EXPECT_NEAR(camera.CameraSize(), before, 0.02f) << "back to the size it stood at, from " << amid;
            EXPECT_LT(Length(camera.PictureCameraTransform().Position() - place), 0.05f);
        }
    }
    EXPECT_GE(reframed, 4) << "boards were framed anew for the icons";
}

// The room the bars leave is measured, as a level opens, where they will show under the view it opens at, not where
// they stood under the view before it: a board left drawn in close, or out far, opens framed for the bars as they are
// and does not glide away from its opening once they are drawn.
TEST_F(BoardTest, ABoardOpensFramedForTheBarsWhereverTheViewStoodBefore) {
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(window.x, window.y);
        for (const float before : {3.0f, 40.0f}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", from a view of " << before);
            Start->LevelId = "level_pizza";
            Board().PlayerData.Model().LevelProgress.Remove(Start->LevelId);
            Reenter();
            Do("wait 1");
            Board().CameraView().SetCameraSize(before);
            Board().PlayerData.Model().LevelProgress.Remove(Start->LevelId);
            Reenter();
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const float top = variables.FramedSafeAreaTop;
            const float bottom = variables.FramedSafeAreaBottom;
            Do("wait 3");
            EXPECT_NEAR(top, variables.SafeAreaTop, 0.002f) << "the top bar's room";
            EXPECT_NEAR(bottom, variables.BarsSafeAreaBottom, 0.002f) << "the bottom bar's room";
            EXPECT_NEAR(Board().CameraView().CameraSize(), variables.StartSize, 0.01f) << "stands at its opening";
        }
    }
}

// A board whose width decides the view that shows it whole keeps clear of the window's sides by the soft edge there on
// a phone, and by a little more on a wider window, where it would else run all but to the window's edges while boards
// that their height decides stand well clear of them.
TEST_F(BoardTest, AWideBoardShownWholeKeepsClearOfTheWindowsSides) {
    for (const auto& [window, columns] : {std::pair{Vector2Int(450, 974), 8}, std::pair{Vector2Int(750, 1000), 13}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window.x, window.y);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(List<std::string>::Filled(columns * 2 / 3, std::string(columns, '^')));
        Do("wait 3");
        const Camera& camera = Board().CameraView().PictureCamera();
        const float left = camera.WorldToScreenPoint({-0.5f, 0}).x;
        const float right = Screen::Size().x - camera.WorldToScreenPoint({columns - 0.5f, 0}).x;
        const float soft = HudMetrics::SideEdge * Screen::Size().y / MetaCameraView::CanvasHeight();
        EXPECT_NEAR(left, right, 1) << "on its middle";
        EXPECT_GE(left, soft - 0.5f) << "clear of the soft edge";
        EXPECT_GE(left, 0.03f * Screen::Size().x) << "and of the window's side by as much as wider windows call for";
    }
}

// A board whose columns all lie between the window's sides as far out as a tile can be touched, but whose rows the
// bars leave no room for, opens with every column in view and cut at its ends alone, between two rows there: drawn in
// to cut its columns between two as well, it hid a column or two that a finger could have played at once. Every
// column wins over the row cut: the 15 columns at 750x1000 show only in a narrow band of sizes, none of which cuts its
// 20 rows between two, so it opens at the cleanest of them, a part of the next row showing at the cut end.
TEST_F(BoardTest, ABoardThatFitsAcrossButNotUpOpensWithEveryColumnCutAtItsEndsAlone) {
    const struct {
        Vector2Int Window;
        int Columns, Rows;
    } boards[] = {{{450, 974}, 9, 17}, {{750, 1000}, 14, 16}, {{750, 1000}, 15, 20}};
    for (const auto& [window, columns, rows] : boards) {
        SCOPED_TRACE(testing::Message() << columns << "x" << rows << " on " << window.x << "x" << window.y);
        Screen::SetWindowSize(window.x, window.y);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        List<std::string> board = List<std::string>::Filled(rows / 2, std::string(columns, '^'));
        for (int row = rows / 2; row < rows; ++row) board.Add(std::string(columns, 'v'));
        Play(board);
        Do("wait 3");
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const MetaCameraView& camera = *variables.CameraView;
        ASSERT_LE(CameraRules::Hidden(variables, camera.PictureMaxScale()).x, CameraRules::ReadsAsEnding)
            << "a view at the touch size holds every column";
        EXPECT_LE(camera.CameraSize(), camera.PictureMaxScale() + 1e-3f) << "with tiles a finger takes";
        const Rect tiles = CameraRules::Board(variables);
        const Rect shown = variables.ScreenRect;
        EXPECT_GE(tiles.Min.x, shown.Min.x - CameraRules::ReadsAsEnding) << "the first column in view";
        EXPECT_LE(tiles.Max().x, shown.Max().x + CameraRules::ReadsAsEnding) << "the last column in view";
        const EdgeTiles cut = EdgeTilesCut(*Data);
        EXPECT_TRUE(cut.Top || cut.Bottom) << "cut at its ends";
        // Only the sizes that keep every column in view can move the cut, and where none of them puts it between two
        // rows, the cleanest of them will do.
        const float cleanest = CleanestRowCut(cut.Top, cut.Bottom, shown.Size.y);
        for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
            if (past)
                EXPECT_LE(OffBetweenLines(*past), std::max(0.1f, cleanest))
                    << "between two rows, or as near as every column in view allows: " << *past << " rows past the bar";
        }
        // The icons of three running offers come in under the top bar, and the view glides to make room: its rows cut
        // anew, still with every column in view.
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
        const List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 3), offers.AddOfferView({}, 2),
                                                    offers.AddOfferView({}, 1)};
        Do("wait 2");
        {
            SCOPED_TRACE("under three offers' icons");
            const Rect under = variables.ScreenRect;
            EXPECT_GE(tiles.Min.x, under.Min.x - CameraRules::ReadsAsEnding) << "the first column in view";
            EXPECT_LE(tiles.Max().x, under.Max().x + CameraRules::ReadsAsEnding) << "the last column in view";
            // The end that showed whole, whose edge row holds the only arrows free to fly off, stays in view: a view
            // that the icons pushed onto the board's middle would hide the rows of both ends, and every move with them.
            const CameraPlacement view{camera.PictureCameraTransform().Position(), camera.CameraSize()};
            EXPECT_GT(CameraRules::FreeArrowsShown(
                          variables, view,
                          EcsExtensions::FreeArrowCells(Level(), *Container::Current()->Resolve<LevelImageContext>())),
                      0)
                << "a move still in sight";
            const EdgeTiles again = EdgeTilesCut(*Data);
            const float cleanestUnder = CleanestRowCut(again.Top, again.Bottom, under.Size.y);
            for (const std::optional<float> past : {again.Top, again.Bottom}) {
                if (past) EXPECT_LE(OffBetweenLines(*past), std::max(0.1f, cleanestUnder)) << *past << " rows past";
            }
        }
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
    }
}

// A picture cut at its sides opens on the middle of what shows of it, whatever the board's middle: here its rows in
// view fill only the left of the board, which is as wide as it is for the few rows at its top, out of view.
TEST_F(BoardTest, APictureCutAtItsSidesOpensOnTheMiddleOfItsRowsInView) {
    List<std::string> rows = List<std::string>::Filled(4, std::string(30, '^'));
    for (int row = 0; row < 36; ++row) rows.Add(std::string(18, '^') + std::string(12, '.'));
    rows = WithAMoveAt(rows, 9, 22);
    PlayOnEachWindow(rows, [] {
        const Camera& camera = Board().CameraView().PictureCamera();
        const float cell = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
        const float hiddenLeft = -camera.WorldToScreenPoint({-0.5f, 0}).x / cell;
        const float hiddenRight = (camera.WorldToScreenPoint({17.5f, 0}).x - Screen::Size().x) / cell;
        EXPECT_GT(std::min(hiddenLeft, hiddenRight), 0) << "cut at both sides";
        EXPECT_NEAR(hiddenLeft, hiddenRight, 0.05f) << "and alike";
    });
}

// A picture that does not show whole where its tiles can be touched opens cut at its sides or at its ends, not both
// where it need not be, and at a side or an end where it goes on past the view, the window's margin or the solid end of
// the bar's ground there falls between two lines of tiles, within a tenth of a tile at an end (a quarter on a board cut
// at a side too) and a sixth at a side: the last line in view shows whole and fades, so that the board plainly goes on,
// and no sliver of the next one shows.
// The picture's own last row at an end never lies half under a bar: so too once a row of offers' icons has come in
// under the top bar.
TEST_F(BoardTest, AMidSizedPictureOpensWholeOrCutOneWayWithNoSliverAtItsSides) {
    // A board that stood whole up the view and no longer fits by less than a row once the icons came in, even drawn
    // out as far as play opens a board whole, cannot keep its last rows clear at both ends.
    // A view that glides to make room for the icons draws in or out a little where its size holds no whole number of
    // rows, so that its ends fall between two rows again, on a board that showed cut at both ends as on one cut at one.
    // Where only the few sizes that keep every column in view cut none of them between two rows, the cleanest of them
    // will do.
    const auto checkEnds = [](const EdgeTiles& cut, bool wasWhole, float within) {
        const float cleanest =
            CleanestRowCut(cut.Top, cut.Bottom, Container::Current()->Resolve<GameVariables>()->ScreenRect.Size.y);
        for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
            if (!past || wasWhole) continue;
            EXPECT_GE(*past, 0.9f) << "the picture's last row at an end stands clear of the bar";
            EXPECT_LE(OffBetweenLines(*past), std::max(within, cleanest))
                << "the bar's solid end falls between two rows: " << *past << " rows past it";
        }
    };
    // Of sizes from a little wider than the view to several views across, and of every shape, a keys event's, and those
    // that the first days of play bring: the gallery's first big ones, an event's, a daily picture, and a timed one,
    // whose clock takes room of its own.
    List<std::pair<std::string, LevelGameplayType>> levels;
    const List<std::string> shipped{"level_lemon",        "level_frog",         "level_chestnut",
                                    "level_cheese_wedge", "level_lady_beetle",  "level_backpack",
                                    "level_banana",       "level_snail",        "level_sun",
                                    "level_ox",           "level_hippopotamus", "level_peach",
                                    "level_pig_face",     "level_orangutan",    "level_bell_pepper",
                                    "level_candy",        "level_ship",         DailyLevel("flat/saxophone"),
                                    "level_jellyfish",    "level_flat_dolphin", "level_flat_octopus",
                                    "level_pizza",        "level_camel",        "level_fish"};
    for (const std::string& level : shipped) levels.Add({level, LevelGameplayType::Regular});
    levels.Add({"level_candy", LevelGameplayType::TimerMode});
    // And last, over a banner, a drawn one that opens whole on a phone under the bars alone, as it still would under
    // the icons, though at the size it opened at it would then stand a row too tall: its only free arrows lie in its
    // top row.
    levels.Add({HostLevel, LevelGameplayType::Regular});
    for (const auto& [level, play] : levels) {
        SCOPED_TRACE(testing::Message() << level << (play == LevelGameplayType::TimerMode ? " timed" : ""));
        const Ref<LevelData> data = LoadLevel(level);
        ASSERT_TRUE(data);
        if (level == HostLevel) {
            DrawBoard(*data, List<std::string>::Filled(11, std::string(8, '^')));
            Configs().BannerAdsConfig->Conditions.Clear();
        }
        Start->LevelId = level;
        Start->GameplayType = play;
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000), Vector2Int(450, 1100)}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
            Screen::SetWindowSize(size.x, size.y);
            Board().PlayerData.Model().LevelProgress.Remove(level);
            Reenter();
            Do("wait 3");
            const EdgeTiles cut = EdgeTilesCut(*data);
            for (const std::optional<float> off : {cut.Left, cut.Right}) {
                if (off && GoesOnPastTheSides())
                    EXPECT_LE(*off, 0.1f) << "the window's margin falls between two columns";
            }
            // Whether the tiles reach past the view's ends, under the bars' grounds.
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const Rect shown = variables.ScreenRect;
            int low = data->Height;
            int high = -1;
            for (const short index : data->CellIndices) {
                low = std::min(low, index / data->Width);
                high = std::max(high, index / data->Width);
            }
            const bool cutAtEnds = low - 0.5f < shown.Min.y - 0.05f || high + 0.5f > shown.Max().y + 0.05f;
            if ((cut.Left || cut.Right) && cutAtEnds) {
                // Where the board fits one way with a line to spare, the sizes that show it so are many enough for
                // one of them to fall between the lines the other way.
                const Vector2 over = CameraRules::Overflow(variables, variables.CameraView->PictureMaxScale());
                EXPECT_TRUE(over.x > -1 && over.y > -1) << "cut both ways only where no opening shows it whole one way";
            }
            // A board whose whole view leaves its tiles big enough to touch opens whole.
            if (CameraRules::WholeBoard(variables).Size <= variables.CameraView->PictureMaxScale())
                EXPECT_TRUE(!cut.Left && !cut.Right && !cutAtEnds) << "a board that fits opens whole";
            // One cut at a side as well may keep its columns cut cleanly, where the view rests, over its rows: its end
            // then lies within a quarter of a row of the line, as level_pizza's at 450x974.
            checkEnds(cut, false, cut.Left || cut.Right ? 0.25f : 0.1f);
            // The icons of three running offers stand in a row under the top bar, and the view glides to make room.
            const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
            OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
            const List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 3), offers.AddOfferView({}, 2),
                                                        offers.AddOfferView({}, 1)};
            Do("wait 2");
            {
                SCOPED_TRACE("under three offers' icons");
                const EdgeTiles under = EdgeTilesCut(*data);
                const bool wasWhole = !cut.Top && !cut.Bottom;
                // One that showed whole and would open whole under the icons draws out to show whole still, rather
                // than keep its size and hide a row under them.
                if (wasWhole && !cut.Left && !cut.Right &&
                    CameraRules::WholeBoard(variables).Size <= variables.CameraView->PictureMaxScale()) {
                    for (const std::optional<float> past : {under.Left, under.Right, under.Top, under.Bottom})
                        EXPECT_FALSE(past) << "a board that showed whole shows whole still, not " << past.value_or(0)
                                           << " tiles past the view";
                }
                checkEnds(under, wasWhole, 0.1f);
            }
            for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        }
    }
}

// A board a little too tall for the view between the bars and the boosters over a banner, under no offers, beside the
// combo bar or in one or two rows of a band below the bars, opens cut between two rows at the end with fewer tiles, the
// other end's last row whole and clear of the bar there, or, where no size it may open at cuts that end so, between two
// rows at both ends: never with a row partway under a bar's solid ground, where its rest fades out under the soft edge
// and it reads as lying under the bar. So for the shipped peach, wide at its top and a single tile at its foot, a
// picture drawn either way up, and a bottle, narrow at its top, which a cut there at the sizes that cut its sides
// between two columns leaves a quarter of a row under the bars.
TEST_F(BoardTest, ABoardTooTallForTheViewIsCutBetweenRowsAtItsEndWithFewerTilesUnderAnyOffers) {
    const List<std::string> funnel{"..^^^^^^^..", ".^^^^^^^^^.", "^^^^^^^^^^^", "^^^^^^^^^^^",
                                   "^^^^^^^^^^^", "^^^^^^^^^^^", ".^^^^^^^^^.", ".^^^^^^^^^.",
                                   "..^^^^^^^..", "...^^^^^...", ".....^....."};
    List<std::string> upturned = funnel;
    std::reverse(upturned.begin(), upturned.end());
    const List<std::string> bottle{
        "................^^.....", "...............^^^.....", "..............^^^^.....", "..............^^^^.....",
        "..............^^^^^....", "..............^^^^^^^^.", "..............^^^^^^^^.", "....^^^^^^^^^^^^^^^^^..",
        "....^^^^^^^^^^^^^^^....", "...^^^^^^^^^^^^^^^^^...", "...^^^^^^^^^^^^^^^^^...", "...^^^^^^^^^^^^^^^^^...",
        "..^^^^^^^^^^^^^^^^^^^..", "..^^^^^^^^^^^^^^^^^^^..", "..^^^^^^^^^^^^^^^^^^^^.", ".^^^^^^^^^^^^^^^^^^^^^.",
        ".^^^^^^^^^^^^^^^^^^^^^.", "^^^^^^^^^^^^^^^^^^^^^^^", "^^^^^^^^^^^^^^^^^^^^^^^", "^^^^^^^^^^^^^^^^^^^^^^^"};
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    // How much of the tiles' area lies above a height of the world, and below one.
    const auto tilesPast = [](const LevelData& data, float y, bool above) {
        float tiles = 0;
        for (const short index : data.CellIndices) {
            const float row = static_cast<float>(index / data.Width);
            tiles += std::clamp(above ? row + 0.5f - y : y - (row - 0.5f), 0.0f, 1.0f);
        }
        return tiles;
    };
    // The rows at the cut end are cut between two, within `within`.
    const auto check = [&](const LevelData& data, float within) {
        const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
        float low = static_cast<float>(data.Height);
        float high = -1;
        for (const short index : data.CellIndices) {
            low = std::min(low, static_cast<float>(index / data.Width) - 0.5f);
            high = std::max(high, static_cast<float>(index / data.Width) + 0.5f);
        }
        const float overTop = high - shown.Max().y;
        const float underFoot = shown.Min.y - low;
        if (overTop <= 0.05f && underFoot <= 0.05f) return;
        // Cut at both ends, each between two rows; or, as a view that glides to make room for the icons keeps its size,
        // alike and a little.
        if (overTop > 0.05f && underFoot > 0.05f) {
            const bool between = std::min(overTop, underFoot) >= 0.9f &&
                                 std::max(OffBetweenLines(overTop), OffBetweenLines(underFoot)) <= within;
            EXPECT_TRUE(between || std::max(overTop, underFoot) <= 0.26f)
                << "no row lies mostly under a bar, at either end: " << overTop << " and " << underFoot << " rows";
            return;
        }
        // What the view hides at its cut end, against what it would hide at the other, cut as deep.
        const bool top = overTop > 0.05f;
        const float depth = top ? overTop : underFoot;
        const float hidden = tilesPast(data, top ? shown.Max().y : shown.Min.y, top);
        const float instead = tilesPast(data, top ? low + depth : high - depth, !top);
        EXPECT_LE(hidden, instead + 0.5f) << (top ? "cut at its top" : "cut at its foot") << " by " << depth;
        const EdgeTiles cut = EdgeTilesCut(data);
        EXPECT_FALSE(top ? cut.Bottom : cut.Top) << "the other end's last row stands clear of the bar";
        for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
            if (past) EXPECT_LE(OffBetweenLines(*past), within) << "the bar's end falls near the line between two rows";
        }
    };
    // With a banner under the boosters, as a player well into the game has.
    Configs().BannerAdsConfig->Conditions.Clear();
    for (const int count : {0, 2, 4, 5}) {
        SCOPED_TRACE(testing::Message() << count << " offers");
        List<Handle<OfferIngameWidget>> icons;
        for (int icon = 0; icon < count; ++icon) icons.Add(offers.AddOfferView({}, icon));
        PlayOnEachWindow("level_peach", [&] { check(*Data, 0.1f); });
        for (const List<std::string>& rows : {funnel, upturned, bottle}) {
            SCOPED_TRACE(rows.First());
            PlayOnEachWindow(rows, [&] { check(*Data, 0.1f); });
        }
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
    }
    // Icons that come in once play has begun take room from the view, which keeps its size: it keeps to the end with
    // more tiles, and may cut the row at the other anywhere.
    const auto arriving = [&] {
        List<Handle<OfferIngameWidget>> icons;
        for (const int count : {2, 4, 5}) {
            SCOPED_TRACE(testing::Message() << count << " offers came in");
            while (icons.Count() < count) icons.Add(offers.AddOfferView({}, icons.Count()));
            Do("wait 2");
            check(*Data, 0.5f);
        }
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        Do("wait 1");
    };
    PlayOnEachWindow("level_peach", arriving);
    for (const List<std::string>& rows : {funnel, upturned}) {
        SCOPED_TRACE(rows.First());
        PlayOnEachWindow(rows, arriving);
    }
}

// Pinched all the way out from a corner that a drag took it to, a board comes to rest whole and on its middle between
// the bars and the window's sides, not where the pinch left it, a little off and cut under a soft edge: so for a keys
// event's picture and the daily one, the biggest.
TEST_F(BoardTest, APinchOutToTheWholeBoardComesToRestOnItsMiddle) {
    const auto pinchOut = [this] {
        const Vector2 middle = Screen::Size() / 2.0f;
        for (int pinch = 0; pinch < 6; ++pinch) {
            Input::ReportFingerDown(1, middle - Vector2(200, 0));
            Input::ReportFingerDown(2, middle + Vector2(200, 0));
            Driver().RunFrames(2);
            for (int step = 1; step <= 10; ++step) {
                Input::ReportFingerMove(1, middle - Vector2(200 - 18 * step, 0));
                Input::ReportFingerMove(2, middle + Vector2(200 - 18 * step, 0));
                Driver().RunFrames(1);
            }
            Input::ReportFingersLost();
            Driver().RunFrames(3);
        }
    };
    for (const std::string& level : List<std::string>{"level_lady_beetle", DailyLevel("flat/saxophone")}) {
        SCOPED_TRACE(level);
        PlayOnEachWindow(level, [&] {
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const Vector2 middle = Screen::Size() / 2.0f;
            for (int drag = 0; drag < 8; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
            pinchOut();
            Do("wait 2");
            const Rect board = CameraRules::Board(variables);
            const Rect shown = variables.ScreenRect;
            EXPECT_TRUE(RectangleExtensions::RectInsideRectangle(shown, board)) << "the whole board shows";
            EXPECT_NEAR(board.Center().x, shown.Center().x, 0.05f) << "on its middle across";
            EXPECT_NEAR(board.Center().y, shown.Center().y, 0.05f) << "and between the bars";
        });
    }
}

// A picture of parts apart opens on one of them, not on the empty stretch between them in the middle of its outline,
// and a ragged one on as many of its tiles as a view near its middle shows: a column or a row over either way, a view
// would show fewer of them, or hardly more, as the view's edges falling between two lines may cost a tile or two, or
// the few of a short column where the view moves by a tile for it. So for a pair side by side, a pair one above the
// other, and the daily saxophone, whose neck stands apart from its body on a window of 3:4.
TEST_F(BoardTest, APictureOfPartsApartOpensOnTheBulkOfItsTiles) {
    List<std::string> beside =
        List<std::string>::Filled(16, std::string(12, '^') + std::string(8, '.') + std::string(12, '^'));
    List<std::string> above = List<std::string>::Filled(10, std::string(10, '^'));
    above.AddRange(List<std::string>::Filled(8, std::string(10, '.')));
    above.AddRange(List<std::string>::Filled(10, std::string(10, '^')));
    // How many tiles have their middles in what the view shows clear of its soft edges, moved by that much.
    const auto tilesInView = [](const LevelData& data, Vector2 moved) {
        const Rect clear = RectangleExtensions::MoveCenter(ClearView(), moved);
        int count = 0;
        for (const short index : data.CellIndices) {
            if (clear.Contains(Vector2(index % data.Width, index / data.Width))) ++count;
        }
        return count;
    };
    const auto check = [&](const LevelData& data, int spare) {
        const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
        const Vector2Int middle(glm::round(shown.Center()));
        const short index = static_cast<short>(middle.x + middle.y * data.Width);
        EXPECT_TRUE(data.CellIndices.Contains(index))
            << "a tile in the middle of the view, at " << middle.x << ", " << middle.y;
        const int here = tilesInView(data, {0, 0});
        for (const Vector2 way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)})
            EXPECT_LE(tilesInView(data, way), here + spare) << "moved " << way.x << ", " << way.y;
    };
    for (const List<std::string>& rows : {beside, above}) {
        SCOPED_TRACE(testing::Message() << rows.First().size() << "x" << rows.Count());
        PlayOnEachWindow(rows, [&] {
            ASSERT_TRUE(Container::Current()->Resolve<GameVariables>()->StartsCut);
            check(*Data, 2);
        });
    }
    const std::string day = DailyLevel("flat/saxophone");
    const Ref<LevelData> daily = LoadLevel(day);
    ASSERT_TRUE(daily);
    Start->LevelId = day;
    Start->Type = LevelType::Calendar;
    Screen::SetWindowSize(750, 1000);
    Board().PlayerData.Model().LevelProgress.Remove(Start->LevelId);
    Reenter();
    Do("wait 3");
    SCOPED_TRACE("the daily saxophone");
    check(*daily, 4);
}

// A board whose only arrows free to fly off lie along its top, as a solid board of up arrows, opens on them rather
// than on its middle, where nothing could be tapped: at the touch size, with some of them clear of the bars.
TEST_F(BoardTest, ABoardWhoseMovesAllLieAtItsTopOpensWithThemInSight) {
    PlayOnEachWindow(List<std::string>::Filled(24, std::string(24, '^')), [] {
        const MetaCameraView& camera = Board().CameraView();
        EXPECT_LE(camera.CameraSize(), camera.PictureMaxScale() + 1e-3f);
        const Rect clear = ClearView();
        int shown = 0;
        for (int column = 0; column < 24; ++column) {
            if (clear.Contains(Vector2(column, 23))) ++shown;
        }
        EXPECT_GE(shown, 1) << "a move in sight";
    });
}

// Every shipped level, of the gallery, the calendar, the collections, the events, the stories and the secret sets,
// opens at a size whose tiles a finger takes, on a phone, on a 3:4 window and on a tablet's: with at least one arrow
// that can fly off clear of the bars and the soft edges, so that a player starts with a move in sight; and one that all
// but fits, whose columns a view at that size holds between the window's sides and whose rows it holds clear of the
// bars' soft edges, with every tile in view.
// The Lines event's levels keep a camera of their own.
class ShippedOpeningTest : public BoardTest, public testing::WithParamInterface<Vector2Int> {};

// One window at a time, each a test of its own, so that each stays well inside a test's time under the sanitizers.
TEST_P(ShippedOpeningTest, EveryShippedLevelOpensAtTheTouchSizeWithAMoveInSight) {
    HashSet<std::string> daily;
    for (const YearLevelsData& year : Configs().CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            const auto load = Container::Current()->Resolve<AssetProvider>()->Load<MonthLevelsData>(month.MonthAsset);
            ASSERT_TRUE(Driver().WaitUntil([&] { return load.IsResolved(); }, 5)) << month.MonthAsset;
            for (const std::string& level : load.Result()->Levels) daily.Add(level);
        }
    }
    List<std::string> shipped = AssetFiles::KeysWithLabel("LevelData");
    std::sort(shipped.begin(), shipped.end());
    List<std::pair<std::string, LevelType>> levels;
    for (const std::string& level : shipped) {
        if (level.starts_with("lines_")) continue;
        levels.Add({level, daily.Contains(level) ? LevelType::Calendar : Start->Type});
    }
    // The catalogue holds the gallery's levels and the calendar's pictures among the rest.
    for (const std::string& level : Configs().GameConfig->GetLevels()) EXPECT_TRUE(shipped.Contains(level)) << level;
    for (const std::string& level : daily) EXPECT_TRUE(shipped.Contains(level)) << level;
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    LevelImageContext& cells = *Container::Current()->Resolve<LevelImageContext>();
    List<std::string> small, idle, hidden, columns;
    const Vector2Int window = GetParam();
    for (const auto& [level, type] : levels) {
        Start->LevelId = level;
        Start->Type = type;
        const std::string where = level + " at " + std::to_string(window.x) + "x" + std::to_string(window.y);
        Screen::SetWindowSize(window.x, window.y);
        // Each window opens the level anew, not where the last one left it.
        Board().PlayerData.Model().LevelProgress.Remove(level);
        Board().PlayerData.Model().CalendarLevelProgress.Remove(level);
        Reenter();
        Do("wait 3");
        const MetaCameraView& camera = *variables.CameraView;
        if (camera.CameraSize() > camera.PictureMaxScale() + 1e-3f) small.Add(where);
        const Rect clear = ClearView();
        bool moves = false, shown = false;
        for (const auto& cell :
             cells
                 .GetGroup(LevelImageMatcher::AllOf(LevelImageMatcher::ArrowDirection, LevelImageMatcher::GridPosition))
                 .GetEntities()) {
            if (cell->isUnlockedArrow() || cell->hasBlockedByArea()) continue;
            if (cell->ArrowDirection() >= ArrowDirection::Length) continue;
            if (!EcsExtensions::CanArrowMove(*cell, Level(), cells)) continue;
            moves = true;
            shown = shown || clear.Contains(Vector2(cell->GridPosition()));
        }
        if (moves && !shown) idle.Add(where);
        // A board whose columns a view as far out as a tile can be touched holds between the window's sides,
        // and whose rows it holds clear of the bars' soft edges, opens showing every tile, rather than cut clean
        // a column or two in.
        const Rect board = CameraRules::Board(variables);
        const float across = variables.ScreenRect.Size.x * camera.PictureMaxScale() / camera.CameraSize();
        constexpr float Sliver = 0.05f;
        if (board.Size.x <= across + Sliver && CameraRules::Overflow(variables, camera.PictureMaxScale()).y <= 0 &&
            !RectangleExtensions::RectInsideRectangle(
                RectangleExtensions::AddRadiusTo(variables.ScreenRect, Vector2(Sliver)), board))
            hidden.Add(where);
        // One whose columns alone fit so, cut up the view as it must be, still opens with every column in view: a
        // cleaner cut of its rows a little closer in hid side columns that a finger could not reach without a drag.
        const Rect view = variables.ScreenRect;
        const bool columnsFit =
            CameraRules::Hidden(variables, camera.PictureMaxScale()).x <= CameraRules::ReadsAsEnding;
        if (columnsFit && (board.Min.x < view.Min.x - CameraRules::ReadsAsEnding ||
                           board.Max().x > view.Max().x + CameraRules::ReadsAsEnding))
            columns.Add(where);
    }
    EXPECT_GT(levels.Count(), 100);
    EXPECT_TRUE(small.IsEmpty()) << "rest with tiles smaller than a finger takes: " << Join(small, ", ");
    EXPECT_TRUE(idle.IsEmpty()) << "open with no arrow that can fly off in sight: " << Join(idle, ", ");
    EXPECT_TRUE(hidden.IsEmpty()) << "open cut though a view they can be touched at holds them whole: "
                                  << Join(hidden, ", ");
    EXPECT_TRUE(columns.IsEmpty()) << "open with a column hidden though a view they can be touched at holds them all: "
                                   << Join(columns, ", ");
}

INSTANTIATE_TEST_SUITE_P(Windows, ShippedOpeningTest,
                         testing::Values(Vector2Int(450, 974), Vector2Int(750, 1000), Vector2Int(800, 1280)),
                         [](const testing::TestParamInfo<Vector2Int>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// A gallery board opened under the icons of running offers and a banner cuts its rows between two as a bare one does,
// moved by whole rows onto a move where the view cut so shows none, rather than through a row's face for a move in
// sight, with a move still in sight; and icons and a banner that come after the opening move the view by no more than
// the room they take, and two rows.
class OpeningUnderOffersTest : public BoardTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(OpeningUnderOffersTest, GalleryBoardsOpenCutBetweenRowsAndKeepTheirPlaceAsOffersComeIn) {
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    const List<Ref<IConditionData>> withoutBanner = Configs().BannerAdsConfig->Conditions;
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    const Vector2Int window = GetParam();
    const auto sliced = [](std::optional<float> past) {
        return past && *past > 0.05f && OffBetweenLines(*past) > CameraRules::ReadsAsEnding;
    };
    const auto comeIn = [&] {
        List<Handle<OfferIngameWidget>> icons;
        for (int icon = 0; icon < 3; ++icon) icons.Add(offers.AddOfferView({}, icon + 1));
        Do("wait 1.5");
        Configs().BannerAdsConfig->Conditions.Clear();
        Do("wait 2");
        return icons;
    };
    const auto goAgain = [&](const List<Handle<OfferIngameWidget>>& icons) {
        Configs().BannerAdsConfig->Conditions = withoutBanner;
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        Do("wait 2");
    };
    List<std::string> cut, idle, jumped;
    for (const std::string& level : Configs().GameConfig->GetLevels()) {
        const Ref<LevelData> data = LoadLevel(level);
        ASSERT_TRUE(data) << level;
        Start->LevelId = level;
        Screen::SetWindowSize(window.x, window.y);
        const auto open = [&] {
            Board().PlayerData.Model().LevelProgress.Remove(level);
            Reenter();
            Do("wait 3");
        };
        // Under them from the start.
        List<Handle<OfferIngameWidget>> icons = comeIn();
        open();
        const EdgeTiles edges = EdgeTilesCut(*data);
        if (sliced(edges.Top) || sliced(edges.Bottom)) cut.Add(level);
        const CameraPlacement opened{variables.CameraView->PictureCameraTransform().Position(),
                                     variables.CameraView->CameraSize()};
        if (CameraRules::FreeArrowsShown(
                variables, opened,
                EcsExtensions::FreeArrowCells(Level(), *Container::Current()->Resolve<LevelImageContext>())) == 0)
            idle.Add(level);
        goAgain(icons);
        // Coming in after.
        open();
        const MetaCameraView& camera = *variables.CameraView;
        const Vector2 before = camera.PictureCameraTransform().Position();
        const float top = variables.SafeAreaTop;
        const float bottom = variables.BarsSafeAreaBottom;
        icons = comeIn();
        const float taken = 2 * camera.CameraSize() *
                            (std::abs(variables.SafeAreaTop - top) + std::abs(variables.BarsSafeAreaBottom - bottom));
        const float moved = Length(camera.PictureCameraTransform().Position() - before);
        constexpr float Rows = 2;
        if (moved > taken + Rows) jumped.Add(level + " (" + std::to_string(moved) + " tiles)");
        goAgain(icons);
    }
    // A 3:4 window holds no whole number of rows between them at some sizes that keep the columns cut clearly.
    if (window.x * 2 < window.y) EXPECT_TRUE(cut.IsEmpty()) << "slice a row at an end: " << Join(cut, ", ");
    EXPECT_TRUE(idle.IsEmpty()) << "open under them with no move in sight: " << Join(idle, ", ");
    EXPECT_TRUE(jumped.IsEmpty()) << "move farther than the icons and a banner take, and two rows: "
                                  << Join(jumped, ", ");
}

// A bare board, of the gallery or the calendar, whose view cut its ends between two rows is not left sliced through a
// row at both once icons and then a banner come in: the room they take in all reaches a whole end that the icons' own
// room alone would not.
TEST_P(OpeningUnderOffersTest, BoardsCutBetweenRowsAreNotSlicedAtBothEndsAsIconsAndABannerComeIn) {
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    const List<Ref<IConditionData>> withoutBanner = Configs().BannerAdsConfig->Conditions;
    List<std::pair<std::string, LevelType>> levels;
    for (const std::string& level : Configs().GameConfig->GetLevels()) levels.Add({level, Start->Type});
    for (const YearLevelsData& year : Configs().CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            const auto load = Container::Current()->Resolve<AssetProvider>()->Load<MonthLevelsData>(month.MonthAsset);
            ASSERT_TRUE(Driver().WaitUntil([&] { return load.IsResolved(); }, 5)) << month.MonthAsset;
            for (const std::string& level : load.Result()->Levels) levels.Add({level, LevelType::Calendar});
        }
    }
    const auto sliced = [](std::optional<float> past) {
        return past && *past > 0.05f && OffBetweenLines(*past) > CameraRules::ReadsAsEnding;
    };
    const Vector2Int window = GetParam();
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    List<std::string> both, jumped;
    int clean = 0;
    for (const auto& [level, type] : levels) {
        const Ref<LevelData> data = LoadLevel(level);
        ASSERT_TRUE(data) << level;
        Start->LevelId = level;
        Start->Type = type;
        Screen::SetWindowSize(window.x, window.y);
        Board().PlayerData.Model().LevelProgress.Remove(level);
        Board().PlayerData.Model().CalendarLevelProgress.Remove(level);
        Reenter();
        Do("wait 3");
        const EdgeTiles bare = EdgeTilesCut(*data);
        const bool wasClean = !sliced(bare.Top) && !sliced(bare.Bottom);
        List<Handle<OfferIngameWidget>> icons;
        if (wasClean) {
            ++clean;
            const MetaCameraView& camera = *variables.CameraView;
            const Vector2 before = camera.PictureCameraTransform().Position();
            const float top = variables.SafeAreaTop;
            const float bottom = variables.BarsSafeAreaBottom;
            for (int icon = 0; icon < 3; ++icon) icons.Add(offers.AddOfferView({}, icon + 1));
            Do("wait 1.5");
            Configs().BannerAdsConfig->Conditions.Clear();
            Do("wait 2");
            const EdgeTiles under = EdgeTilesCut(*data);
            if (sliced(under.Top) && sliced(under.Bottom)) both.Add(level);
            // Nor does it leap to an end farther off than the room they took in all, two rows and the quarter of one
            // that an end counted whole may be off by.
            const float taken =
                2 * camera.CameraSize() *
                (std::abs(variables.SafeAreaTop - top) + std::abs(variables.BarsSafeAreaBottom - bottom));
            const float moved = Length(camera.PictureCameraTransform().Position() - before);
            constexpr float Rows = 2.3f;
            if (moved > taken + Rows) jumped.Add(level + " (" + std::to_string(moved) + " tiles)");
        }
        Configs().BannerAdsConfig->Conditions = withoutBanner;
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        if (!icons.IsEmpty()) Do("wait 2");
    }
    EXPECT_GT(clean, 100);
    EXPECT_TRUE(both.IsEmpty()) << "slice a row at both ends: " << Join(both, ", ");
    EXPECT_TRUE(jumped.IsEmpty()) << "move farther than the icons and a banner take, and two rows: "
                                  << Join(jumped, ", ");
}

INSTANTIATE_TEST_SUITE_P(Windows, OpeningUnderOffersTest,
                         testing::Values(Vector2Int(450, 974), Vector2Int(750, 1000), Vector2Int(800, 1280)),
                         [](const testing::TestParamInfo<Vector2Int>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// On a 3:4 window, bare, a board too tall for the start size opens with every column in view: one with room for its
// foot whole at a size near the start opens so, cut between two rows at its top only, rather than drawn out and cut at
// both ends; and one wider than the window, cut at both ends between two rows with a move in sight, shows as many
// columns whole as the start size holds, not moved in or across onto a view that hides some.
TEST_F(BoardTest, TallBoardsOnAThreeByFourWindowOpenWithEveryColumnAndCutWhereTheyRead) {
    struct Case {
        const char* Level;
        bool OneEnd;
        // The columns shown whole between the window's sides, where not every one shows.
        int Columns;
    };
    constexpr Case Cases[] = {{"level_owl", true, 0},
                              {"level_backpack", true, 0},
                              {"level_grapes", true, 0},
                              {"level_sloth", false, 15},
                              {"level_classical_building", false, 15},
                              {"level_beetle", false, 15}};
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    constexpr float Sliver = 0.05f;
    for (const Case& test : Cases) {
        SCOPED_TRACE(test.Level);
        const Ref<LevelData> data = LoadLevel(test.Level);
        ASSERT_TRUE(data);
        Start->LevelId = test.Level;
        Screen::SetWindowSize(750, 1000);
        Board().PlayerData.Model().LevelProgress.Remove(test.Level);
        Reenter();
        Do("wait 3");
        const Rect board = CameraRules::Board(variables);
        const Rect view = variables.ScreenRect;
        if (test.Columns == 0) {
            EXPECT_GE(board.Min.x, view.Min.x - CameraRules::ReadsAsEnding) << "the first column in view";
            EXPECT_LE(board.Max().x, view.Max().x + CameraRules::ReadsAsEnding) << "the last column in view";
        } else {
            // The middles of the first and last columns whose tiles show whole, to within what reads as their edge.
            const float first = std::max(std::ceil(view.Min.x + 0.5f - CameraRules::ReadsAsEnding), board.Min.x + 0.5f);
            const float last =
                std::min(std::floor(view.Max().x - 0.5f + CameraRules::ReadsAsEnding), board.Max().x - 0.5f);
            EXPECT_EQ(static_cast<int>(last - first) + 1, test.Columns) << "columns whole from " << view.Min.x;
        }
        const EdgeTiles edges = EdgeTilesCut(*data);
        const bool top = edges.Top && *edges.Top > Sliver;
        const bool foot = edges.Bottom && *edges.Bottom > Sliver;
        EXPECT_TRUE(top || foot) << "cut up the view";
        if (test.OneEnd) EXPECT_FALSE(top && foot) << "cut at both ends";
        for (const std::optional<float> past : {edges.Top, edges.Bottom}) {
            if (past && *past > Sliver) EXPECT_LE(OffBetweenLines(*past), CameraRules::ReadsAsEnding) << *past;
        }
    }
}

// A board cut at its ends opens with the bars' grounds right between two rows, not at the edge of the gap between two
// faces, where a face stood flush with the ground and read as tucked under it; and as far out as a clean cut lets it,
// keeping a little room past a whole end where that shows a column more than the clean cut closer in did, its tiles
// still big enough to touch. So for shipped boards, one of them under the combo bar, a row of offers and a banner, as
// the gallery plays it.
TEST_F(BoardTest, ABigBoardOpensAsFarOutAsItCutsCleanlyWithItsEndsRightBetweenTwoRows) {
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    const List<Ref<IConditionData>> withoutBanner = Configs().BannerAdsConfig->Conditions;
    const struct {
        const char* Level;
        Vector2Int Window;
        int Columns;
        bool InTheGallery;
    } boards[] = {{"level_orangutan", {450, 974}, 8, false},
                  {"level_orangutan", {750, 1000}, 13, false},
                  {"level_cooking", {750, 1000}, 14, false},
                  {"level_hot_beverage", {450, 974}, 9, false},
                  {"level_peach", {450, 974}, 8, true}};
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    for (const auto& board : boards) {
        SCOPED_TRACE(testing::Message() << board.Level << " at " << board.Window.x << "x" << board.Window.y);
        Screen::SetWindowSize(board.Window.x, board.Window.y);
        const Ref<LevelData> shipped = LoadLevel(board.Level);
        ASSERT_TRUE(shipped);
        *Data = *shipped;
        Data->id = HostLevel;
        List<Handle<OfferIngameWidget>> icons;
        if (board.InTheGallery) {
            Configs().GameConfig->ChainDisabledLevels.Remove(HostLevel);
            Configs().BannerAdsConfig->Conditions.Clear();
            for (int icon = 0; icon < 3; ++icon) icons.Add(offers.AddOfferView({}, icon + 1));
        }
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Reenter();
        Do("wait 3");
        const MetaCameraView& camera = *variables.CameraView;
        const CameraPlacement view{camera.PictureCameraTransform().Position(), camera.CameraSize()};
        EXPECT_TRUE(variables.StartsCut);
        EXPECT_LE(camera.CameraSize(), camera.PictureMaxScale() + 1e-3f) << "its tiles can be touched";
        EXPECT_LE(CameraRules::EndsOffLines(variables, view), 0.011f) << "the grounds fall between two rows";
        const Rect shown = variables.ScreenRect;
        const Rect tiles = CameraRules::Board(variables);
        int columns = 0;
        for (float column = tiles.Min.x + 0.5f; column < tiles.Max().x; ++column) {
            columns += column - 0.5f >= shown.Min.x - CameraRules::ReadsAsEnding &&
                       column + 0.5f <= shown.Max().x + CameraRules::ReadsAsEnding;
        }
        EXPECT_GE(columns, board.Columns) << "columns in view";
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        Configs().BannerAdsConfig->Conditions = withoutBanner;
        Configs().GameConfig->ChainDisabledLevels.Add(HostLevel);
    }
}

// A drag keeps the picture's tiles in view, not the grid's rectangle: dragged toward an empty corner, the tiles of the
// rows and columns in view reach at least the middle of what the bars leave clear, so that the corner never fills the
// view, or show whole across where they are narrower than it. So for a picture in the lower left of its grid, and for
// an L whose upper rows hold tiles only at their left, dragged first to the top of those.
TEST_F(BoardTest, ADragKeepsThePicturesTilesInViewWhereTheyFillOnlyAPartOfTheGrid) {
    List<std::string> lowerLeft = List<std::string>::Filled(6, std::string(30, '.'));
    for (int row = 0; row < 30; ++row) lowerLeft.Add(std::string(14, '^') + std::string(16, '.'));
    List<std::string> ell = List<std::string>::Filled(22, std::string(6, '^') + std::string(24, '.'));
    for (int row = 0; row < 8; ++row) ell.Add(std::string(30, '^'));
    // The picture's rows, and the far end of the tiles in its top row.
    for (const auto& [rows, corner] :
         {std::pair{lowerLeft, Vector2(13.5f, 29.5f)}, std::pair{ell, Vector2(5.5f, 29.5f)}}) {
        SCOPED_TRACE(testing::Message() << rows.First().size() << "x" << rows.Count() << " ending " << corner.x);
        PlayOnEachWindow(rows, [this, corner] {
            const Camera& camera = Board().CameraView().PictureCamera();
            const Vector2 middle = Screen::Size() / 2.0f;
            for (int drag = 0; drag < 32; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
            for (int drag = 0; drag < 32; ++drag) Driver().Drag(middle, middle + Vector2(-150, -150));
            const Vector2 edge = camera.WorldToScreenPoint(corner);
            // Tiles narrower than the view show whole across.
            const bool whole = camera.WorldToScreenPoint({-0.5f, corner.y}).x >= -1;
            EXPECT_TRUE(edge.x >= middle.x - 1 || whole) << "the tiles' right edge stays in the right half";
            EXPECT_LE(edge.x, Screen::Size().x) << "and came into the window";
            const auto grounds =
                Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
            EXPECT_GE(edge.y, (grounds->ScreenTopGround() + grounds->ScreenBottomGround()) / 2 - 1)
                << "their top edge in the upper half of the clear part";
            EXPECT_LE(edge.y, grounds->ScreenTopGround()) << "below the bars";
        });
    }
}

// A steady drag along a ragged outline moves the view steadily: dragged up along the right end of a wide foot, as the
// foot's rows leave the view the view slides over to the narrower rows above, and never jumps sideways.
TEST_F(BoardTest, ASteadyDragAlongARaggedOutlineMovesTheViewSteadily) {
    List<std::string> rows = List<std::string>::Filled(20, std::string(24, '^') + std::string(6, '.'));
    for (int row = 0; row < 10; ++row) rows.Add(std::string(30, '^'));
    PlayOnEachWindow(rows, [this] {
        const Node& camera = Board().CameraView().PictureCameraTransform();
        const Vector2 middle = Screen::Size() / 2.0f;
        for (int drag = 0; drag < 32; ++drag) Driver().Drag(middle, middle + Vector2(-150, 150));
        const Vector2 start = camera.Position();
        // Strokes of a finger moving at an even pace, down the window and a little to the left, so that the view
        // keeps to the tiles' right end as it goes up.
        const Vector2 from = middle + Vector2(100, 300);
        const Vector2 pace(-1, -3);
        constexpr int Frames = 200;
        float widest = 0;
        for (int stroke = 0; stroke < 4; ++stroke) {
            Input::ReportFingerDown(0, from);
            Driver().RunFrames(1);
            for (int frame = 1; frame <= Frames; ++frame) {
                const float before = camera.Position().x;
                Input::ReportFingerMove(0, from + pace * static_cast<float>(frame));
                Driver().RunFrames(1);
                widest = std::max(widest, std::abs(camera.Position().x - before));
            }
            Input::ReportFingerUp(0, from + pace * static_cast<float>(Frames));
            Driver().RunFrames(1);
        }
        EXPECT_GT(camera.Position().y - start.y, 10) << "the view went up past the foot";
        EXPECT_LT(camera.Position().x - start.x, -3) << "and over to the rows above it";
        EXPECT_LT(widest, 0.5f) << "by less than half a cell in any frame";
    });
}

// A big picture with a ragged outline opens on its tiles, not on the grid's empty cells beside them, and a long drag
// each way ends on them too: no row or column that lies whole in view between the bars is empty of tiles where the
// view shows clear of its soft edges.
TEST_F(BoardTest, ABigPictureOpensAndIsDraggedWithNoEmptyRowOrColumnInView) {
    const struct {
        std::string Level;
        LevelType Type;
    } pictures[] = {{DailyLevel("flat/saxophone"), LevelType::Calendar}, {"level_birthday_cake", LevelType::Main}};
    const Vector2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.Level);
        const Ref<LevelData> data = LoadLevel(picture.Level);
        ASSERT_TRUE(data);
        Start->LevelId = picture.Level;
        Start->Type = picture.Type;
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
            Screen::SetWindowSize(size.x, size.y);
            Board().PlayerData.Model().LevelProgress.Remove(picture.Level);
            Reenter();
            Do("wait 3");
            ASSERT_TRUE(Container::Current()->Resolve<GameVariables>()->StartsCut) << "play starts on a part of it";
            EXPECT_EQ(EmptyLinesInView(*data), List<std::string>{}) << "at the start";
            const Vector2 middle = Screen::Size() / 2.0f;
            for (const Vector2 way : ways) {
                for (int drag = 0; drag < 16; ++drag) Driver().Drag(middle, middle + 150.0f * way);
                Do("wait 1");
                // The finger takes the picture with it, and the view the other way.
                const Vector2 toward = -way;
                EXPECT_EQ(EmptyLinesInView(*data, toward), List<std::string>{}) << "dragged " << way.x << ", " << way.y;
            }
        }
    }
}

// A drag that leaves the picture's last row at an end partly under the soft edge of the ground there, none of it past
// the view, comes to rest with that row whole and clear of the soft edge, where it read as tucked under the bar; one
// that takes more than a sliver of the row past the view's end shows the board going on under the ground, and stays.
TEST_F(BoardTest, ADragThatLeavesThePicturesLastRowUnderTheSoftEdgeRestsWithItClear) {
    PlayOnEachWindow(List<std::string>::Filled(30, std::string(8, '^')), [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const Vector2 middle = Screen::Size() / 2.0f;
        for (const bool top : {false, true}) {
            // How far the picture's last row there lies past the view's end, and how far clear of its soft edge.
            const auto past = [&] {
                return top ? 29.5f - variables.ScreenRect.Max().y : variables.ScreenRect.Min.y + 0.5f;
            };
            // Strokes back from that end of a few pixels to a row's height, the first ones too short to move the view.
            for (const float stroke : {10, 30, 34, 38, 42, 46, 50, 60, 70, 80}) {
                SCOPED_TRACE(testing::Message() << (top ? "top, " : "foot, ") << stroke << " pixels back");
                for (int drag = 0; drag < 16; ++drag) Driver().Drag(middle, middle + Vector2(0, top ? -150 : 150));
                Do("wait 1.5");
                const float soft = CameraRules::SoftEdges(variables.CameraView->CameraSize()).y;
                ASSERT_NEAR(past(), -soft, 0.02f) << "dragged to the end, the row rests clear of the soft edge";
                Driver().Drag(middle, middle + Vector2(0, top ? stroke : -stroke));
                Do("wait 1.5");
                const auto [over, under] = CameraRules::TilesPastEnds(variables, variables.ScreenRect);
                if (past() <= 0.05f) {
                    EXPECT_NEAR(past(), -soft, 0.02f) << "the row rests whole, clear of the soft edge";
                } else {
                    EXPECT_TRUE(top ? over : under) << "the row goes on under the ground, which shows it so";
                }
            }
        }
    });
}

// The grounds under the bars read as bars where the board goes on under them, by a soft shadow that each such ground
// casts; and at every ground's end the board fades into it, as at the window's sides, so that a row going on under a
// ground is never cut on a straight line. Where the board ends short of a ground, there is no shadow.
TEST_F(BoardTest, TheGroundsShowAsBarsWhereTheBoardGoesOnUnderThemAndTheBoardFadesIntoThem) {
    const auto grounds = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
    // How far each ground shows as a bar, from its shadow, and how far its fade shows, at the ground's end and over
    // the board.
    const auto bar = [&](const Node& root, const char* shadow) { return root.Find(shadow)->Get<Image>()->Color.A; };
    const auto fades = [&](const Node& root, const char* edge, bool above) {
        const auto image = root.Find(edge)->Get<Image>();
        const CornerColors& gradient = *image->Gradient;
        const float end = above ? gradient.TopLeft.A : gradient.BottomLeft.A;
        const float board = above ? gradient.BottomLeft.A : gradient.TopLeft.A;
        return image->Self().ActiveInHierarchy() && image->Color.A == 1 && end == 1 && board == 0;
    };
    Play(SolidWithAMove(24, 40));
    Do("wait 3");
    const MetaCameraView& camera = Board().CameraView();
    ASSERT_LT(camera.PictureCamera().WorldToScreenPoint({0, -0.5f}).y, 0) << "the board goes on under both grounds";
    EXPECT_EQ(bar(grounds->Self(), "TopShadow"), 1);
    EXPECT_EQ(bar(grounds->Self(), "BottomShadow"), 1);
    EXPECT_TRUE(fades(grounds->Self(), "TopEdge", true)) << "the rows going on under the top bars fade out";
    EXPECT_TRUE(fades(grounds->Self(), "BottomEdge", false)) << "and those under the boosters";
    // Each fade reaches over the outer rim of the row in view there, short of its arrows' middle, so that the row reads
    // whole while it goes on under the ground, rather than lying half faded under it.
    const auto depth = [](const Node& root, const char* edge) {
        const Node& found = *root.Find(edge);
        const Rect rect = found.LocalRect();
        return ScreenSpace::FromLocal(found, rect.Max()).y - ScreenSpace::FromLocal(found, rect.Min).y;
    };
    const float pitch =
        camera.PictureCamera().WorldToScreenPoint({1, 0}).x - camera.PictureCamera().WorldToScreenPoint({0, 0}).x;
    for (const char* edge : {"TopEdge", "BottomEdge"}) {
        EXPECT_GT(depth(grounds->Self(), edge), 0.2f * pitch) << edge;
        EXPECT_LT(depth(grounds->Self(), edge), 0.45f * pitch) << edge;
    }
    // The band of offer icons below the bars on a phone stands on its own ground, which the board passes under too.
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    List<Handle<OfferIngameWidget>> icons;
    for (int icon = 0; icon < 4; ++icon) icons.Add(offers.AddOfferView({}, icon));
    Do("wait 1");
    ASSERT_LT(offers.ScreenBandFoot(), Screen::Size().y) << "the icons stand in a band";
    EXPECT_EQ(bar(offers.Self(), "BandShadow"), 1);
    EXPECT_TRUE(fades(offers.Self(), "BandEdge", true)) << "the rows going on under the band fade out";
    EXPECT_GT(depth(offers.Self(), "BandEdge"), 0.2f * pitch);
    EXPECT_LT(depth(offers.Self(), "BandEdge"), 0.45f * pitch);
    const Node& bandSolid = offers.Self().Find("BandEdge")->Parent()->Child(0);
    EXPECT_NEAR(ScreenSpace::FromLocal(bandSolid, bandSolid.LocalRect().Min).y, offers.ScreenBandFoot(), 0.5f)
        << "the band's solid part ends where its fade begins";
    for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
    // Dragged to its bottom row, the board ends above the boosters' ground, and the shadow there fades out.
    const Vector2 middle = Screen::Size() / 2.0f;
    for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(0, 200));
    Do("wait 1");
    EXPECT_EQ(bar(grounds->Self(), "TopShadow"), 1);
    EXPECT_EQ(bar(grounds->Self(), "BottomShadow"), 0);
    EXPECT_TRUE(fades(grounds->Self(), "BottomEdge", false));

    // A board shown whole keeps both plain.
    Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
    Play({"^^^", "^^^"});
    Do("wait 3");
    EXPECT_EQ(bar(grounds->Self(), "TopShadow"), 0);
    EXPECT_EQ(bar(grounds->Self(), "BottomShadow"), 0);
    EXPECT_TRUE(fades(grounds->Self(), "TopEdge", true));
    EXPECT_NEAR(depth(grounds->Self(), "TopEdge"),
                HudMetrics::GroundEdge * Screen::Size().y / MetaCameraView::CanvasHeight(), 0.5f)
        << "at its own depth, which the board keeps clear of";
    const auto sideInner = [&](const char* edge) {
        const Node& side = *grounds->Self().Find(edge);
        const Rect rect = side.LocalRect();
        return std::string_view(edge).starts_with("Left") ? ScreenSpace::FromLocal(side, rect.Max()).x
                                                          : ScreenSpace::FromLocal(side, rect.Min).x;
    };
    const float margin = HudMetrics::SideEdge * Screen::Size().y / MetaCameraView::CanvasHeight();
    EXPECT_NEAR(sideInner("LeftEdge"), margin, 0.5f)
        << "a board shown whole keeps the narrow soft edges, which it stands clear of";
    EXPECT_NEAR(sideInner("LeftGround"), 0, 0.5f) << "and no solid ground at the sides";

    // A board cut at its sides is cut between two columns at the window's margin, where the ground comes solid: the
    // last column in view stands whole beside it and fades over its outer rim only, short of its arrow's middle, so
    // that it reads whole, on a phone as on a wider window.
    PlayOnEachWindow(List<std::string>::Filled(40, std::string(40, '^')), [&] {
        const Camera& camera = Board().CameraView().PictureCamera();
        const float pitch = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
        const float margin = HudMetrics::SideEdge * Screen::Size().y / MetaCameraView::CanvasHeight();
        // The outer edges of the first and the last column in view, from the window's margin.
        const float boardEdge = camera.WorldToScreenPoint({-0.5f, 0}).x;
        const float firstShown = std::round((margin - boardEdge) / pitch);
        const float lastShown = std::round((Screen::Size().x - margin - boardEdge) / pitch) - 1;
        ASSERT_GT(firstShown, 0) << "the board goes on past the left side";
        ASSERT_LT(lastShown, 39) << "and past the right";
        const float firstEdge = camera.WorldToScreenPoint({firstShown - 0.5f, 0}).x;
        const float lastEdge = camera.WorldToScreenPoint({lastShown + 0.5f, 0}).x;
        EXPECT_NEAR(firstEdge, margin, 0.16f * pitch) << "the margin falls between two columns";
        EXPECT_NEAR(lastEdge, Screen::Size().x - margin, 0.16f * pitch);
        EXPECT_GT(sideInner("LeftEdge"), firstEdge + 0.2f * pitch) << "the outer rim fades";
        EXPECT_LT(sideInner("LeftEdge"), firstEdge + 0.45f * pitch) << "but not the arrow's middle";
        EXPECT_LT(sideInner("RightEdge"), lastEdge - 0.2f * pitch);
        EXPECT_GT(sideInner("RightEdge"), lastEdge - 0.45f * pitch);
        // The board vanishes into the ground at the window's margin, which comes solid right to the line between the
        // last column in view and the next, and fades from there.
        EXPECT_NEAR(sideInner("LeftGround"), firstEdge, 0.5f);
        EXPECT_NEAR(sideInner("RightGround"), lastEdge, 0.5f);
        const Node& left = *grounds->Self().Find("LeftEdge");
        EXPECT_NEAR(ScreenSpace::FromLocal(left, left.LocalRect().Min).x, firstEdge, 0.5f) << "where the fade begins";
    });
}

// Each end where the board goes on past the view shows one caret over each run of lines of tiles that do, at its
// middle, pointing out, on the ground's end or in the solid margin at a side, clear of the arrows of the last line in
// view; an end that the board's tiles stop short of shows none. A row whose tiles reach in under the soft edge at a
// side is cut there too. The carets keep a size that reads, however small the cells, and stand clear of the heads of
// the arrows in view.
TEST_F(BoardTest, AnEndWhereTheBoardGoesOnPastTheViewIsMarkedOverEachRunOfLinesThatDo) {
    List<std::string> rows = List<std::string>::Filled(30, "..^^^^.^");
    rows.AddRange(List<std::string>::Filled(10, "^^^^^^^^"));
    PlayOnEachWindow(rows, [&] {
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        const auto grounds = scene->TryGetObject<GameplayGradientsView>();
        OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        MetaCameraView& view = Board().CameraView();
        const Camera& camera = view.PictureCamera();
        struct Mark {
            Vector2 Middle;
            // The side of the square that its caret is drawn in, in window pixels.
            float Size = 0;
        };
        // The marks that show at an end.
        const auto shown = [](const Node& root, const char* name) {
            List<Mark> marks;
            const Handle<Node> row = root.Find(name);
            if (!row || !row->ActiveInHierarchy()) return marks;
            for (int index = 0; index < row->ChildCount(); ++index) {
                const Node& mark = row->Child(index);
                if (!mark.ActiveInHierarchy() || mark.Get<Image>()->Color.A <= 0.1f) continue;
                const Rect local = mark.LocalRect();
                const float size =
                    ScreenSpace::FromLocal(mark, local.Max()).y - ScreenSpace::FromLocal(mark, local.Min).y;
                marks.Add({ScreenSpace::CenterOf(mark), std::abs(size)});
            }
            return marks;
        };
        struct End {
            const char* Marks;
            const List<int>* Lines;
            int Axis;
            // Where the view ends there on the window, and which way is out.
            float Edge;
            float Out;
        };
        const float margin = HudMetrics::SideEdge * Screen::Size().y / MetaCameraView::CanvasHeight();
        // Checks each end, and gives the columns marked at the top and how many marks show at the bottom and the sides.
        struct Marked {
            List<int> Top;
            int Bottom = 0;
            int Sides = 0;
        };
        const auto check = [&] {
            const float pitch = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
            const bool band = offers.ScreenBandFoot() < Screen::Size().y;
            const float top = band ? offers.ScreenBandFoot() : grounds->ScreenTopGround();
            const float bottom = grounds->ScreenBottomGround();
            const CameraRules::LinesPast columns = CameraRules::LinesPastView(variables, variables.ScreenRect, 1);
            const CameraRules::LinesPast rows = CameraRules::LinesPastView(variables, variables.ScreenRect, 0);
            const List<Vector2> timers = offers.ScreenTimerSpans();
            Marked marked{columns.High};
            for (const End& end :
                 {End{band ? "BandMarks" : "TopMarks", &columns.High, 0, top, 1},
                  End{"BottomMarks", &columns.Low, 0, bottom, -1}, End{"LeftMarks", &rows.Low, 1, margin, -1},
                  End{"RightMarks", &rows.High, 1, Screen::Size().x - margin, 1}}) {
                SCOPED_TRACE(end.Marks);
                const Node& root = std::string_view(end.Marks) == "BandMarks" ? offers.Self() : grounds->Self();
                const List<Mark> marks = shown(root, end.Marks);
                if (std::string_view(end.Marks) == "BottomMarks") marked.Bottom = marks.Count();
                if (end.Axis == 1) marked.Sides += marks.Count();
                if (end.Lines->Count() == 0) EXPECT_EQ(marks.Count(), 0) << "an end that the board stops short of";
                // Along the end, the window's width at the top and the bottom, the room between the grounds at the
                // sides.
                const float low = end.Axis == 0 ? 0 : bottom;
                const float high = end.Axis == 0 ? Screen::Size().x : top;
                // The middle of each run of lines side by side that go on, on the window, and how far its tiles reach.
                List<float> runs;
                List<Vector2> reaches;
                const auto onScreen = [&](float line) {
                    Vector2 point{0, 0};
                    point[end.Axis] = line;
                    return camera.WorldToScreenPoint(point)[end.Axis];
                };
                for (int first = 0; first < end.Lines->Count();) {
                    int last = first;
                    while (last + 1 < end.Lines->Count() && (*end.Lines)[last + 1] == (*end.Lines)[last] + 1) ++last;
                    runs.Add(onScreen(static_cast<float>((*end.Lines)[first] + (*end.Lines)[last]) / 2));
                    reaches.Add({onScreen(static_cast<float>((*end.Lines)[first]) - 0.5f),
                                 onScreen(static_cast<float>((*end.Lines)[last]) + 0.5f)});
                    first = last + 1;
                }
                // Below the band, a caret that would stand under a countdown, and read as its pill's tail, stands
                // beside it over its own lines where they reach past it: over its run, not always at its middle.
                const bool isBand = std::string_view(end.Marks) == "BandMarks";
                const auto overRun = [&](const Mark& mark, int run) {
                    const float at = mark.Middle[end.Axis];
                    return isBand ? at > std::min(reaches[run].x, reaches[run].y) - 0.5f &&
                                        at < std::max(reaches[run].x, reaches[run].y) + 0.5f
                                  : std::abs(at - runs[run]) < 1;
                };
                // The countdowns with the kit's gap either side.
                const float gap = Theme::Gap * Screen::Size().y / MetaCameraView::CanvasHeight();
                // Every run is sure of one, under a countdown too.
                for (int run = 0; run < runs.Count(); ++run) {
                    const bool isMarked =
                        std::any_of(marks.begin(), marks.end(), [&](const Mark& mark) { return overRun(mark, run); });
                    if (runs[run] > low + pitch / 2 && runs[run] < high - pitch / 2)
                        EXPECT_TRUE(isMarked) << "run at " << runs[run];
                }
                EXPECT_LE(marks.Count(), runs.Count()) << "one mark to a run";
                for (const Mark& mark : marks) {
                    bool overAny = false;
                    for (int run = 0; run < runs.Count(); ++run) overAny = overAny || overRun(mark, run);
                    EXPECT_TRUE(overAny) << "a mark stands over lines that go on";
                    // Out from the view's end by at most the solid margin; its caret's inner end out from the heads
                    // of the last line's arrows, a seventh of a line in, by a few pixels. Under an offer's timer,
                    // which stands right on the ground's end, its outer end a few pixels short of the timer's foot.
                    const float out = (mark.Middle[1 - end.Axis] - end.Edge) * end.Out;
                    const float half = mark.Size * EdgeMarks::Caret.y / 2;
                    const float across = isBand ? gap + mark.Size * EdgeMarks::Caret.x / 2 : mark.Size / 2;
                    const bool underTimer =
                        (std::string_view(end.Marks) == "TopMarks" || isBand) &&
                        std::any_of(timers.begin(), timers.end(), [&](Vector2 span) {
                            return mark.Middle.x + across > span.x + 0.5f && mark.Middle.x - across < span.y - 0.5f;
                        });
                    if (underTimer) {
                        EXPECT_LE(mark.Middle[1] + half, offers.ScreenFoot() - 2.5f) << "clear of the timer's foot";
                        // Below the band only where its lines leave no room beside the countdowns: then inside
                        // the band's end, off the countdown's pill, where its columns' arrows leave room for it, or
                        // between two countdowns, clear of both, or else on the rim, smaller.
                        const float width = mark.Size * EdgeMarks::Caret.x / 2;
                        const bool offPills = std::none_of(timers.begin(), timers.end(), [&](Vector2 span) {
                            return mark.Middle.x + width > span.x && mark.Middle.x - width < span.y;
                        });
                        if (isBand) EXPECT_TRUE(out + half <= 0.5f || offPills) << "inside the band's end, or between";
                    } else {
                        EXPECT_GT(out - half, -0.14f * pitch + 2.5f) << "clear of the arrows";
                    }
                    EXPECT_LT(out, margin) << "at the view's end";
                    // As large as reads at a glance, about an arrow's head, short of touching the next line's; under a
                    // timer, as large as the rim between it and the arrows holds.
                    const float least = underTimer ? 14.0f : 30.0f;
                    EXPECT_GE(mark.Size, std::min(least, 0.8f * pitch / EdgeMarks::Caret.x)) << "large enough";
                }
            }
            return marked;
        };
        const Vector2 middle = Screen::Size() / 2.0f;
        for (const bool foot : {true, false}) {
            SCOPED_TRACE(foot ? "at the foot" : "at the top");
            for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(0, foot ? 200 : -200));
            Do("wait 1");
            const Marked marked = check();
            const List<int> above = foot ? List<int>{2, 3, 4, 5, 7} : List<int>{};
            EXPECT_EQ(marked.Top, above) << "the columns that go on above";
            EXPECT_EQ(marked.Bottom > 0, !foot) << "the foot's columns go on below while it is out of view";
        }
        // Below a band of a row of offer icons the marks stand at the band's foot, where the board passes under it.
        List<Handle<OfferIngameWidget>> icons;
        for (int icon = 0; icon < 3; ++icon) icons.Add(offers.AddOfferView({}, icon));
        for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(0, 200));
        Do("wait 1");
        ASSERT_LT(offers.ScreenBandFoot(), Screen::Size().y) << "the icons stand in a band";
        EXPECT_EQ(check().Top, (List<int>{2, 3, 4, 5, 7}));
        EXPECT_EQ(shown(grounds->Self(), "TopMarks").Count(), 0)
            << "and none at the bars' ground above it, whose tips would peek out between the icons";
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
        // Drawn out to small cells, the board still cut above.
        Do("wheel " + std::to_string(middle.x) + " " + std::to_string(middle.y) + " -5");
        Do("wait 1");
        {
            SCOPED_TRACE("drawn out");
            const float pitch = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
            ASSERT_LT(pitch, 36) << "small cells";
            const Marked marked = check();
            EXPECT_FALSE(marked.Top.IsEmpty()) << "cut above";
        }
        // A view a little narrower than the board, on its middle, leaves its edge columns under the soft edges at the
        // sides, in the window: the board ends there, so no caret says that it goes on.
        const float aspect = Screen::Size().x / Screen::Size().y;
        view.SetCameraSize(8 / (2 * (aspect - HudMetrics::SideEdge / MetaCameraView::CanvasHeight())));
        Node& position = view.PictureCameraTransform();
        position.SetPosition({3.5f, position.Position().y});
        Do("wait 1");
        {
            SCOPED_TRACE("edge columns under the soft edges");
            ASSERT_TRUE(CameraRules::LinesPastView(variables, variables.ScreenRect, 0).High.IsEmpty())
                << "no row reaches past the window";
            EXPECT_EQ(check().Sides, 0) << "no caret where the board ends";
        }
    });
}

// A picture too tall for the view at a size whose tiles can be touched, whose narrow top goes on under an offer's
// countdown with no room beside it over its own columns, as the bell pepper's stem under the gift's, says so all the
// same: a caret stands under the countdown in the cells that those columns leave empty there, at its full size, clear
// of the countdown's foot and of every tile in view. On a window where the board fits whole, no tile opens under the
// bars, the band of icons or the boosters' ground.
TEST_F(BoardTest, ColumnsThatGoOnUnderAnOffersCountdownAreMarkedBelowIt) {
    Configs().BannerAdsConfig->Conditions.Clear();
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    const List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 0), offers.AddOfferView({}, 1)};
    PlayOnEachWindow(
        "level_bell_pepper",
        [&] {
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const Camera& camera = Board().CameraView().PictureCamera();
            const auto grounds = scene->TryGetObject<GameplayGradientsView>();
            const Node& foot = *grounds->Self().Find("BottomEdge");
            const float bottom = ScreenSpace::FromLocal(foot, foot.LocalRect().Max()).y;
            const float top = std::min(offers.ScreenBandFoot(), grounds->ScreenTopGround());
            ASSERT_LT(offers.ScreenBandFoot(), Screen::Size().y) << "the icons stand on their band";
            // Each tile's face on the window, where the view stands now.
            const auto facesNow = [&] {
                List<Rect> faces;
                for (const short index : Data->CellIndices) {
                    const Vector2 cell(static_cast<float>(index % Data->Width),
                                       static_cast<float>(index / Data->Width));
                    faces.Add(Rect::Between(camera.WorldToScreenPoint(cell - 0.47f),
                                            camera.WorldToScreenPoint(cell + 0.47f)));
                }
                return faces;
            };
            const List<Rect> faces = facesNow();
            const List<int> above = CameraRules::LinesPastView(variables, variables.ScreenRect, 1).High;
            if (above.IsEmpty()) {
                for (const Rect& face : faces) {
                    EXPECT_LE(face.Max().y, top + 0.5f) << "no tile opens under the band or the bars";
                    EXPECT_GE(face.Min.y, bottom - 0.5f) << "nor under the boosters' ground";
                    EXPECT_GE(face.Min.x, -0.5f);
                    EXPECT_LE(face.Max().x, Screen::Size().x + 0.5f);
                }
                return;
            }
            // The columns that go on above lie under a countdown, with no room for a caret beside it over them.
            const float from = camera.WorldToScreenPoint({above.First() - 0.5f, 0}).x;
            const float to = camera.WorldToScreenPoint({above.Last() + 0.5f, 0}).x;
            const List<Vector2> timers = offers.ScreenTimerSpans();
            ASSERT_TRUE(std::any_of(timers.begin(), timers.end(), [&](Vector2 span) {
                return span.x < from + (to - from) / 2 && span.y > from + (to - from) / 2;
            })) << "the stem lies under a countdown";
            // The carets on show at the band's end, on the window.
            const Node& row = *offers.Self().Find("BandMarks");
            const auto caretsNow = [&] {
                List<Rect> marks;
                for (int index = 0; index < row.ChildCount(); ++index) {
                    const Node& mark = row.Child(index);
                    if (!mark.ActiveInHierarchy() || mark.Get<Image>()->Color.A <= 0.1f) continue;
                    const Rect local = mark.LocalRect();
                    const Vector2 middle = ScreenSpace::CenterOf(mark);
                    const float side = std::abs(ScreenSpace::FromLocal(mark, local.Max()).x -
                                                ScreenSpace::FromLocal(mark, local.Min).x);
                    marks.Add(RectangleExtensions::RectCenterHalfDim(
                        middle, Vector2(EdgeMarks::Caret.x, EdgeMarks::Caret.y) * side / 2.0f));
                }
                return marks;
            };
            const List<Rect> marks = caretsNow();
            ASSERT_EQ(marks.Count(), 1) << "one caret for the stem";
            const Rect caret = marks.First();
            const float pitch = camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
            EXPECT_GT(caret.Center().x, from) << "over the columns that go on";
            EXPECT_LT(caret.Center().x, to);
            EXPECT_GE(caret.Size.x, 0.5f * pitch) << "at a size that reads";
            EXPECT_LE(caret.Max().y, top - 2) << "below the band's end";
            EXPECT_LE(caret.Max().y, offers.ScreenFoot() - 0.3f * pitch) << "well clear of the countdown's foot";
            for (const Rect& face : faces) {
                const bool overlaps = caret.Min.x < face.Max().x && caret.Max().x > face.Min.x &&
                                      caret.Min.y < face.Max().y && caret.Max().y > face.Min.y;
                EXPECT_FALSE(overlaps) << "clear of the tiles in view";
            }
            // So frame after frame as the view is drawn on over the stem, through every cut of its tiles by the band's
            // end: one over a countdown never stands on the band, as the pill's tail, and one at its own size below
            // the band sits on no tile that shows there, as one whose face reaches across the end.
            Node& position = Board().CameraView().PictureCameraTransform();
            const Vector2 start = position.Position();
            for (int step = 1; step <= 60; ++step) {
                const float drawn = 0.025f * static_cast<float>(step);
                SCOPED_TRACE(testing::Message() << "drawn on by " << drawn << " of a row");
                position.SetPosition({start.x, start.y + drawn});
                Do("wait 0.6");
                const float end = offers.ScreenBandFoot();
                const List<Vector2> spans = offers.ScreenTimerSpans();
                const List<Rect> tiles = facesNow();
                for (const Rect& mark : caretsNow()) {
                    if (std::none_of(spans.begin(), spans.end(),
                                     [&](Vector2 span) { return mark.Max().x > span.x && mark.Min.x < span.y; }))
                        continue;
                    EXPECT_LE(mark.Max().y, end + 0.5f) << "below the band's end, off the countdown's pill";
                    // The small one on the rim stands over the tiles' rims, as every caret on the rim does.
                    if (mark.Size.x / EdgeMarks::Caret.x < 0.5f * pitch) continue;
                    for (const Rect& face : tiles) {
                        const float shows = std::min(face.Max().y, end);
                        EXPECT_FALSE(mark.Min.x < face.Max().x && mark.Max().x > face.Min.x && mark.Min.y < shows &&
                                     mark.Max().y > face.Min.y)
                            << "on no tile that shows";
                    }
                }
            }
        },
        {Vector2Int(450, 1100)});
    for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
}

// Once a level is won and its bars have gone, what lies under them is left alone until the next level, which counts
// its own arrows left and marks the lines that go on past the bars.
TEST_F(BoardTest, TheNextLevelAfterAWinMarksItsBoardUnderTheBars) {
    Play({"<^>"});
    EXPECT_EQ(Do("solve")["tapped"], 3);
    Do("wait 3");
    ASSERT_EQ(Substate(), "LevelEndState");
    Play(SolidWithAMove(5, 40));
    Do("wait 3");
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    EXPECT_EQ(variables.RowTilesLeft.Count(), 40);
    EXPECT_EQ(variables.ColumnTilesLeft.Count(), 5);
    const auto grounds = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
    const Handle<Node> marks = grounds->Self().Find("TopMarks");
    ASSERT_TRUE(marks);
    int shown = 0;
    for (int index = 0; index < marks->ChildCount(); ++index) {
        const Node& mark = marks->Child(index);
        if (mark.ActiveInHierarchy() && mark.Get<Image>()->Color.A > 0.1f) ++shown;
    }
    EXPECT_EQ(shown, 1) << "a caret over the columns going on above, side by side";
}

// A column whose tiles reach past the view's end by no more than a cut between two rows leaves there, under the bar's
// solid ground, ends in view, as the framing takes it: no caret marks it, and those that go on farther are marked as a
// run of their own. Cut farther into its last row, it goes on past the end too.
TEST_F(BoardTest, AColumnEndingWithinACutBetweenTwoRowsIsNotMarkedAsGoingOn) {
    List<std::string> rows = List<std::string>::Filled(10, "..^^^^..");
    rows.AddRange(List<std::string>::Filled(30, "^^^^^^^^"));
    PlayOnEachWindow(rows, [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        Node& camera = Board().CameraView().PictureCameraTransform();
        // The top of the full rows, which the columns at the sides end at.
        constexpr float Edge = 29.5f;
        for (const float past : {CameraRules::ReadsAsEnding - 0.03f, 0.3f}) {
            SCOPED_TRACE(testing::Message() << "cut " << past << " into the row");
            camera.SetPosition(camera.Position() + Vector2(0, Edge - past - CameraRules::ShownRect(variables).Max().y));
            Do("wait 1");
            const Rect shown = CameraRules::ShownRect(variables);
            ASSERT_NEAR(shown.Max().y, Edge - past, 0.01f) << "the view stays where it was put";
            const List<int> going =
                past < CameraRules::ReadsAsEnding ? List<int>{2, 3, 4, 5} : List<int>{0, 1, 2, 3, 4, 5, 6, 7};
            EXPECT_EQ(CameraRules::LinesPastView(variables, shown, 1).High, going);
        }
    });
}

// The carets point where arrows are still to play: a column whose arrows past the top have all flown off is no longer
// marked there, though the picture's tiles go on under the bars.
TEST_F(BoardTest, TheCaretsAtAnEndMarkOnlyTheLinesWithArrowsLeftPastIt) {
    PlayOnEachWindow(List<std::string>::Filled(30, "^^^^^"), [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const auto grounds =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
        const Vector2 middle = Screen::Size() / 2.0f;
        for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(0, 200));
        Do("wait 1");
        ASSERT_EQ(CameraRules::LinesPastView(variables, variables.ScreenRect, 1).High, (List<int>{0, 1, 2, 3, 4}))
            << "the foot in view, every column going on above";
        // From the top down, every arrow that reaches past the top flies off, but in the middle column; those under the
        // bars are tapped as the game's own taps are.
        const float top = variables.ScreenRect.Max().y;
        for (int y = 29; y + 0.5f > top - 0.5f; --y) {
            for (const int x : {0, 1, 3, 4}) Board().TapCell({x, y}, true);
            Do("wait 0.4");
        }
        Do("wait 2");
        ASSERT_NEAR(variables.ScreenRect.Max().y, top, 0.01f) << "the view stays where it was";
        EXPECT_EQ(CameraRules::LinesPastView(variables, variables.ScreenRect, 1).High, (List<int>{2}));
        const Handle<Node> marks = grounds->Self().Find("TopMarks");
        ASSERT_TRUE(marks);
        int shown = 0;
        for (int index = 0; index < marks->ChildCount(); ++index) {
            const Node& mark = marks->Child(index);
            if (mark.ActiveInHierarchy() && mark.Get<Image>()->Color.A > 0.1f) ++shown;
        }
        EXPECT_EQ(shown, 1) << "one caret, over the middle column";
    });
}

// Arrows left only past a corner of the view, in no row or column that it shows, are marked all the same: the line in
// view nearest that corner carries the caret, at the end and the side beyond which they lie.
TEST_F(BoardTest, ArrowsLeftPastACornerOfTheViewAreMarked) {
    List<std::string> rows = List<std::string>::Filled(30, std::string(20, 'o'));
    rows[29][19] = '>';
    PlayOnEachWindow(rows, [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const auto grounds =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
        // The plain tiles hold nothing to play.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (x != 19 || y != 0) Cell(x, y).isUnlockedArrow(true);
            }
        }
        // To the top left.
        const Vector2 middle = Screen::Size() / 2.0f;
        for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(200, -200));
        Do("wait 1");
        const Rect shown = variables.ScreenRect;
        ASSERT_LT(shown.Max().x, 18.5f) << "the arrow's column out of view";
        ASSERT_GT(shown.Min.y, 0.5f) << "and its row";
        const CameraRules::LinesPast columns = CameraRules::LinesPastView(variables, shown, 1);
        const CameraRules::LinesPast rows = CameraRules::LinesPastView(variables, shown, 0);
        EXPECT_TRUE(columns.High.IsEmpty() && rows.Low.IsEmpty()) << "nothing left above or to the left";
        ASSERT_EQ(columns.Low.Count(), 1) << "the column nearest the corner, at the foot";
        EXPECT_GT(static_cast<float>(columns.Low.First()), shown.Max().x - 1.5f);
        ASSERT_EQ(rows.High.Count(), 1) << "the row nearest the corner, at the right";
        EXPECT_LT(static_cast<float>(rows.High.First()), shown.Min.y + 1.5f);
        int marks = 0;
        for (const char* name : {"BottomMarks", "RightMarks"}) {
            const Handle<Node> row = grounds->Self().Find(name);
            ASSERT_TRUE(row) << name;
            for (int index = 0; index < row->ChildCount(); ++index) {
                const Node& mark = row->Child(index);
                if (mark.ActiveInHierarchy() && mark.Get<Image>()->Color.A > 0.1f) ++marks;
            }
        }
        EXPECT_GT(marks, 0) << "a caret shows toward the corner";
    });
}

// Two running offers stand in one row below the bars in every language, so that a board opens on a phone as it does in
// English, its rows as high and none of them pushed down under the boosters.
TEST_F(BoardTest, TwoRunningOffersLeaveABoardsOpeningAsInEnglishInEveryLanguage) {
    Configs().GameConfig->ChainDisabledLevels.Remove(HostLevel);
    Screen::SetWindowSize(450, 974);
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    List<Handle<OfferIngameWidget>> icons;
    for (const int days : {2, 1}) {
        icons.Add(offers.AddOfferView({}, days));
        icons.Last()->SetTimer(days * 86400 + 23 * 3600 + 59 * 60);
    }
    struct Opening {
        Vector2 Position;
        float Size;
        float BandFoot;
    };
    const auto opening = [&](const std::string& language) {
        Localization::SetLanguage(language);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(List<std::string>::Filled(14, std::string(8, '^')));
        Do("wait 3");
        const MetaCameraView& camera = Board().CameraView();
        return Opening{camera.PictureCameraTransform().Position(), camera.CameraSize(), offers.ScreenBandFoot()};
    };
    const Opening english = opening("English");
    EXPECT_LT(english.BandFoot, Screen::Size().y) << "the icons stand on their band below the bars";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        const Opening other = opening(language);
        EXPECT_NEAR(other.BandFoot, english.BandFoot, 0.01f) << "in one row, as in English";
        EXPECT_NEAR(other.Position.y, english.Position.y, 0.01f) << "the board's rows stand as in English";
        EXPECT_NEAR(other.Size, english.Size, 0.01f) << "and are as large";
    }
    Localization::SetLanguage("English");
    for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
}

// The quick solve's button comes up over the board's foot near the end: a drag still brings the tile in the corner
// under it out, to be tapped, though the view keeps to the tiles.
TEST_F(BoardTest, TheTileUnderTheQuickSolveButtonCanStillBeDraggedOutFromUnderIt) {
    Play(List<std::string>::Filled(40, std::string(24, '^')));
    *Configs().QuickSolveConfig = {.IsEnabled = true, .MaxTilesLeft = 24 * 40, .TilesLeftPercent = 100};
    Container::Current()->Resolve<QuickSolveController>()->Start();
    Do("solve 1");
    Do("wait 1");
    ASSERT_TRUE(CanPress("QuickSolveButtonView/QuickSolve"));
    const Vector2 middle = Screen::Size() / 2.0f;
    for (int drag = 0; drag < 20; ++drag) Driver().Drag(middle, middle + Vector2(-150, 150));
    Do("wait 1");
    const Vector2 corner = Board().CameraView().PictureCamera().WorldToScreenPoint(Vector2(23, 0));
    EXPECT_FALSE(EventSystem::IsOverInterface(corner)) << "the corner's tile is out from under the button";
    EXPECT_EQ(Try("cell 23 0")["ok"], true) << "and a tap reaches it";
}

// The quick solve's button takes the board's foot only where it stands: a tile in plain view beside it takes a tap, and
// a board that is whole in view shows no bar's ground nor carets at its foot for it.
TEST_F(BoardTest, TheQuickSolveButtonCutsNothingFromTheViewBesideIt) {
    Screen::SetWindowSize(750, 1000);
    // A board too tall to rest whole at a size its tiles can be touched at, which the player pinches out to the whole
    // picture: its foot row then stands low, beside the button.
    List<std::string> rows = List<std::string>::Filled(24, std::string(9, '^'));
    rows.Last()[0] = '<';
    Play(rows);
    Do("wait 3");
    const Vector2 middle = Screen::Size() / 2.0f;
    for (int pinch = 0; pinch < 3; ++pinch) {
        Input::ReportFingerDown(1, middle - Vector2(0, 200));
        Input::ReportFingerDown(2, middle + Vector2(0, 200));
        Driver().RunFrames(2);
        Input::ReportFingerMove(1, middle - Vector2(0, 10));
        Input::ReportFingerMove(2, middle + Vector2(0, 10));
        Driver().RunFrames(2);
        Input::ReportFingersLost();
        Driver().RunFrames(3);
    }
    Do("wait 1");
    ASSERT_GT(Board().CameraView().CameraSize(), Board().CameraView().PictureMaxScale()) << "drawn out";
    *Configs().QuickSolveConfig = {.IsEnabled = true, .MaxTilesLeft = 9 * 24, .TilesLeftPercent = 100};
    Container::Current()->Resolve<QuickSolveController>()->Start();
    Do("wait 3");
    Do("solve 1");
    Do("wait 2");
    ASSERT_TRUE(CanPress("QuickSolveButtonView/QuickSolve"));
    ASSERT_FALSE(Cell(0, 0).isUnlockedArrow() || Cell(0, 0).isArrowFlying());
    const auto grounds = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
    ASSERT_TRUE(grounds);
    EXPECT_EQ(grounds->BottomUnder(), 0) << "the board ends above the boosters' ground";
    EXPECT_EQ(grounds->BottomMarked(), 0) << "and no carets say that it goes on under it";

    const Vector2 at = Board().CameraView().PictureCamera().WorldToScreenPoint(Vector2(0, 0));
    ASSERT_FALSE(EventSystem::IsOverInterface(at)) << "the corner's tile stands beside the button";
    const float buttonTop =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>()->ScreenTopOverBoard();
    ASSERT_LT(at.y, buttonTop) << "below the button's top";
    Do("tap " + std::to_string(at.x) + " " + std::to_string(Screen::Size().y - at.y));
    Do("wait 0.1");
    EXPECT_TRUE(Cell(0, 0).isArrowFlying() || Cell(0, 0).isUnlockedArrow()) << "a tap on it lets it go";
}

// The quick solve's button is no bar: the board stands still as it comes up near the end and as it leaves again, so
// that quick taps keep landing on the tiles they aim at.
TEST_F(BoardTest, TheBoardStandsStillAsTheQuickSolveButtonComesAndGoes) {
    PlayOnEachWindow("level_tulip", [&] {
        *Configs().QuickSolveConfig = {
            .IsEnabled = true, .MinTilesLeft = 2, .MaxTilesLeft = 5, .TilesLeftPercent = 100};
        Container::Current()->Resolve<QuickSolveController>()->Start();
        Do("solve " + std::to_string(Data->CellIndices.Count() - 6));
        Do("wait 2");
        const Camera& camera = Board().CameraView().PictureCamera();
        const Vector2 low = camera.WorldToScreenPoint(Vector2(0, 0));
        const Vector2 high = camera.WorldToScreenPoint(Vector2(Data->Width, Data->Height));
        for (int left = 6; left > 1; --left) {
            SCOPED_TRACE(testing::Message() << left << " left");
            EXPECT_EQ(CanPress("QuickSolveButtonView/QuickSolve"), left > 2 && left < 5);
            EXPECT_LT(Length(camera.WorldToScreenPoint(Vector2(0, 0)) - low), 1.0f);
            EXPECT_LT(Length(camera.WorldToScreenPoint(Vector2(Data->Width, Data->Height)) - high), 1.0f);
            Do("solve 1");
            Do("wait 2");
        }
    });
}

// Over a banner the boosters' row stands higher, and the quick solve's button with it: the button keeps off the
// boosters' counts, and its own words stand whole above everything of the row.
TEST_F(BoardTest, TheQuickSolveButtonRisesWithTheBoostersOverABannerAndKeepsOffTheirCounts) {
    Configs().BannerAdsConfig->Conditions.Clear();
    Play(List<std::string>::Filled(40, std::string(24, '^')));
    ASSERT_GT(Container::Current()->Resolve<BannerAdsController>()->GetBannerPixelHeight(), 0);
    *Configs().QuickSolveConfig = {
        .IsEnabled = true, .MaxTilesLeft = 24 * 40, .TilesLeftPercent = 100, .ButtonTerm = "quick_solve_finish"};
    Container::Current()->Resolve<QuickSolveController>()->Start();
    Do("solve 1");
    Do("wait 1");
    ASSERT_TRUE(CanPress("QuickSolveButtonView/QuickSolve"));
    const auto boosters = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    const Handle<QuickSolveButtonView> quick = boosters->Self().GetInChildren<QuickSolveButtonView>();
    ASSERT_TRUE(quick);
    EXPECT_GE(quick->Self().WorldRect().Min.y, boosters->ButtonRow->WorldRect().Max().y)
        << "the button stands above the boosters' row, their counts included";
    const Json cramped = Do("cramped");
    for (const Json& label : cramped["cramped"]) {
        EXPECT_EQ(label.value("covered", "").find("QuickSolveButtonView"), std::string::npos) << label.dump();
        EXPECT_FALSE(label.value("name", "").starts_with("QuickSolveButtonView")) << label.dump();
    }
}

TEST_F(BoardTest, ABigArrowIsOneTileAndItsViewComesBackPlain) {
    Configs().CalendarConfig->UseBigArrows = true;
    Start->Type = LevelType::Calendar;
    Data->Links = {{{0, 1, 3, 4}}};
    Play({">>.^", ">>.."});
    const Handle<LevelArrowView> view = Cell(0, 0).LevelArrowView();
    EXPECT_EQ(view, Cell(1, 1).LevelArrowView());
    EXPECT_EQ(view->Self().Position(), Vector2(0.5f, 0.5f));
    Do("cell 0 0");
    EXPECT_EQ(Progress().Errors, 1) << "its other row is blocked";

    Start->Type = LevelType::Main;
    Reenter();
    EXPECT_EQ(view->ViewScale, Vector2(1, 1));
    EXPECT_EQ(view->ArrowContainer().ChildCount(), 1);
    EXPECT_EQ(Do("solve")["tapped"], 5);
}

TEST_F(BoardTest, ABoostersZoomGivesNoInputBackToALostLevel) {
    InputContext& input = Board().Input;
    const std::function<void()> zooms[] = {
        [&] { input.isProcessGlobalHintBoosterZoom(true); },
        [&] {
            input.isProcessMagnetBooster(true);
            input.ReplaceProcessMagnetSideClicked(MagnetSide::Up);
        },
    };
    for (const auto& zoom : zooms) {
        Play({"><"});
        zoom();
        Level().ReplaceHeartsRemaining(0);
        Do("wait 3");
        EXPECT_FALSE(input.isGlobalHintBoosterAnimating());
        EXPECT_FALSE(input.isAnimatingMagnet());
        EXPECT_FALSE(input.isInputAvailable());
    }
}

TEST_F(BoardTest, ShieldsSaveOnlyTheLastHeartAndTheLastOneLeavesTheBar) {
    Configs().BoostersConfig->BoostersData[BoosterType::LifeDefense].Conditions.Clear();
    Configs().BoostersConfig->BoostersData[BoosterType::LifeDefense].HasTutorial = false;
    Configs().GameDifficultyConfig->UseMistakeChains = false;
    Container::Current()->Resolve<CurrencyProcessor>()->Add(New<BoosterCurrency>(BoosterType::LifeDefense, 1));
    Play({"><"});
    Level().ReplaceHeartsRemaining(2);
    ASSERT_TRUE(Level().isShieldDefenceActive());
    for (int mistakes = 0; mistakes < 20 && Level().isShieldDefenceActive(); ++mistakes) {
        Do("cell 0 0");
        Do("wait 1");
        EXPECT_EQ(Level().HeartsRemaining(), 1);
    }
    Do("cell 0 0");
    EXPECT_TRUE(Board().States.IsIn<GameLostState>());
}

// A window that changes its shape under a board in play frames it anew as play opens it: the columns at the view's
// sides are cut between two, not through the middle of their tiles, at a taller window as at a narrower one.
TEST_F(BoardTest, AWindowResizedInPlayCutsTheBoardBetweenColumnsAsAFreshOpeningDoes) {
    const Ref<LevelData> data = LoadLevel("level_pig_face");
    ASSERT_TRUE(data);
    Start->LevelId = "level_pig_face";
    for (const Vector2Int size : {Vector2Int(450, 1100), Vector2Int(412, 1000)}) {
        SCOPED_TRACE(testing::Message() << "450x974 to " << size.x << "x" << size.y);
        Screen::SetWindowSize(450, 974);
        Board().PlayerData.Model().LevelProgress.Remove(Start->LevelId);
        Reenter();
        Do("wait 4");
        Screen::SetWindowSize(size.x, size.y);
        Do("wait 2");
        const EdgeTiles cut = EdgeTilesCut(*data);
        for (const std::optional<float> off : {cut.Left, cut.Right}) {
            if (off) EXPECT_LE(*off, 0.1f) << "the window's margin falls between two columns";
        }
    }
}

// A level taken up again opens where it was left, wherever that view can rest across the window it opens on, as it
// always can on the window it was left on, however the player dragged it; the record keeps no window shape. One left
// on a window of another shape where it cannot, as a ship that a phone showed cut at a side, which a 3:4 window would
// hold whole across off its middle, is framed for the new window as play frames it: at rest, the window's margins
// between two columns and the bars' grounds between two rows. A potted plant left cut on a phone rests as well across
// a 3:4 window and keeps its view, and so does the ship left cut at 3:4, at a size whose tiles a phone can touch, on a
// phone; left there pinched out to the whole picture, farther out than play rests, it is framed anew on a phone.
TEST_F(BoardTest, ALevelTakenUpOnAWindowOfAnotherShapeKeepsItsViewWhereItCanRestThere) {
    const List<std::string> ship{".......^.......", ".......^.......", "...^^^^^^...^..", "...^^^^^^..^^..",
                                 "...^^^^^^^^^^..", "...^^^^^^^^^^..", "...^^^^^^^^^^^.", "...^^^^^^^^^^^.",
                                 "^^^^^^^^^^^^^^.", ".^^^^^^^^^^^^^^", ".^^^^^^^^^^^^^^", ".^^^^^^^^^^^^^.",
                                 ".^^^^^^^^^^^^^.", "...^^^^^^^^^^.."};
    const List<std::string> plant{".........^^......", ".........^^......", ".........^^......", "........^^^^.....",
                                  ".^^^^...^^^...^^^", ".^^^^^...^^.^^^^^", "..^^^^^..^^^^^^^^", "...^^^^..^^^^^^^.",
                                  "^....^^^^^^^^^...", "^^^^....^^^....^.", "^^^^^....^..^^^^^", ".^^^^^..^..^^^^^.",
                                  "..^^^^..^.^^^^^^.", ".....^^^^.^^^^...", "........^^^......", ".......^^^.......",
                                  "....^^^^^^^^^....", ".^^^^^^^^^^^^^^^.", ".^^^^^^^^^^^^^^^.", ".^^^^^^^^^^^^^^^.",
                                  ".^^^^^^^^^^^^^^^.", ".^^^^^^^^^^^^^^^.", "..^^^^^^^^^^^^^..", "..^^^^^^^^^^^^^..",
                                  "..^^^^^^^^^^^^^..", "..^^^^^^^^^^^^^..", "...^^^^^^^^^^^..."};
    constexpr Vector2Int Phone{450, 974};
    constexpr Vector2Int Wide{750, 1000};
    const struct {
        const char* Name;
        const List<std::string>& Rows;
        Vector2Int Left;
        Vector2Int Taken;
        bool Dragged;
        bool Kept;
        // Pinched out to the whole picture before it was left, farther out than play rests.
        bool Pinched = false;
    } cases[] = {
        {"the ship", ship, Phone, Phone, false, true},  {"the ship", ship, Wide, Wide, false, true},
        {"the plant", plant, Phone, Phone, true, true}, {"the plant", plant, Wide, Wide, true, true},
        {"the ship", ship, Phone, Wide, false, false},  {"the ship", ship, Wide, Phone, false, true},
        {"the plant", plant, Phone, Wide, false, true}, {"the ship", ship, Wide, Phone, false, false, true},
    };
    for (const auto& [name, rows, left, taken, dragged, kept, pinched] : cases) {
        SCOPED_TRACE(testing::Message() << name << " left at " << left.x << "x" << left.y << (dragged ? " dragged" : "")
                                        << (pinched ? " pinched out" : "") << ", taken up at " << taken.x << "x"
                                        << taken.y);
        Screen::SetWindowSize(left.x, left.y);
        Board().PlayerData.Model().LevelProgress.Remove(HostLevel);
        Play(rows);
        Do("wait 3");
        if (dragged) {
            Do("drag 200 500 263 431");
            Do("wait 2");
        }
        if (pinched) {
            const Vector2 middle = Screen::Size() / 2.0f;
            Input::ReportFingerDown(1, middle - Vector2(0, 200));
            Input::ReportFingerDown(2, middle + Vector2(0, 200));
            Driver().RunFrames(2);
            Input::ReportFingerMove(1, middle - Vector2(0, 10));
            Input::ReportFingerMove(2, middle + Vector2(0, 10));
            Driver().RunFrames(2);
            Input::ReportFingersLost();
            Do("wait 2");
            ASSERT_GT(Progress().CameraSize, Board().CameraView().PictureMaxScale()) << "left drawn out";
        }
        // The record keeps the view as it was left, and the game is opened again on the other window.
        const Vector2 position{Progress().CameraX, Progress().CameraY};
        const float size = Progress().CameraSize;
        Screen::SetWindowSize(taken.x, taken.y);
        Reenter();
        Do("wait 3");
        const Node& camera = Board().CameraView().PictureCameraTransform();
        if (kept) {
            EXPECT_LE(Length(camera.Position() - position), 0.01f) << "where it was left";
            EXPECT_NEAR(Board().CameraView().CameraSize(), size, 0.01f);
            continue;
        }
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        EXPECT_LE(Length(CameraRules::RestingMove(variables, CameraRules::ShownRect(variables))), 0.01f) << "at rest";
        const EdgeTiles cut = EdgeTilesCut(*Data);
        // One whose columns all fit where a tile can be touched shows every one, as it opens there; its rows cut as
        // cleanly as the sizes that keep them allow.
        if (CameraRules::Hidden(variables, Board().CameraView().PictureMaxScale()).x <= CameraRules::ReadsAsEnding) {
            const Rect board = CameraRules::Board(variables);
            EXPECT_GE(board.Min.x, variables.ScreenRect.Min.x - CameraRules::ReadsAsEnding) << "every column in view";
            EXPECT_LE(board.Max().x, variables.ScreenRect.Max().x + CameraRules::ReadsAsEnding);
        } else {
            for (const std::optional<float> off : {cut.Left, cut.Right}) {
                if (off) EXPECT_LE(*off, 0.15f) << "the window's margin falls between two columns";
            }
        }
        const float cleanest = CleanestRowCut(cut.Top, cut.Bottom, variables.ScreenRect.Size.y);
        for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
            if (past) EXPECT_LE(OffBetweenLines(*past), std::max(0.1f, cleanest)) << *past << " rows past a bar";
        }
    }
}

// At 3:4 a board whose columns all fit at the touch size leaves the view only the few sizes that keep them, and where
// the room between the bars holds no whole number of rows at any of them, as over a banner's strip under the boosters,
// it still opens cut between two rows: at one end, the other end whole and clear of the bar with a little more room
// past it, never a row of empty cells; not through the faces of a row at both ends. So too once a banner comes in
// under a board that opened without one. So for the shipped yarn ball, with a banner or none, under the combo bar alone
// or a row of offers, and for a drawn board whose only free arrows lie at its ends, which only a cut at one end shows,
// under the combo bar.
TEST_F(BoardTest, ABoardThatFitsAcrossOpensCutBetweenTwoRowsOverAnyStripUnderTheBoosters) {
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    const List<Ref<IConditionData>> withoutBanner = Configs().BannerAdsConfig->Conditions;
    List<std::string> ends = List<std::string>::Filled(10, std::string(15, '^'));
    ends.AddRange(List<std::string>::Filled(10, std::string(15, 'v')));
    const auto check = [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const MetaCameraView& camera = *variables.CameraView;
        EXPECT_LE(camera.CameraSize(), camera.PictureMaxScale() + 1e-3f) << "with tiles a finger takes";
        const Rect shown = variables.ScreenRect;
        if (CameraRules::Hidden(variables, camera.PictureMaxScale()).x <= CameraRules::ReadsAsEnding) {
            List<std::string> hidden;
            for (const short index : Data->CellIndices) {
                const int x = index % Data->Width;
                const int y = index / Data->Width;
                if (y < shown.Min.y || y > shown.Max().y) continue;
                if (x - 0.5f < shown.Min.x - CameraRules::ReadsAsEnding ||
                    x + 0.5f > shown.Max().x + CameraRules::ReadsAsEnding)
                    hidden.Add(std::to_string(x) + "," + std::to_string(y));
            }
            EXPECT_EQ(Join(hidden, " "), "") << "every tile of the rows in view shows across";
        }
        const EdgeTiles cut = EdgeTilesCut(*Data);
        ASSERT_TRUE(cut.Top || cut.Bottom) << "cut at its ends";
        for (const std::optional<float> past : {cut.Top, cut.Bottom}) {
            if (!past) continue;
            EXPECT_GE(*past, 0.9f) << "the picture's last row at an end stands clear of the bar";
            EXPECT_LE(OffBetweenLines(*past), 0.1f) << "the bar's solid end falls between two rows: " << *past;
        }
        EXPECT_EQ(Join(EmptyLinesInView(*Data), ", "), "") << "no row of empty cells past a whole end";
    };
    const struct {
        bool Banner;
        int Offers;
        bool Drawn;
    } boards[] = {{false, 0, false}, {false, 2, false}, {true, 0, false},
                  {true, 2, false},  {false, 0, true},  {true, 0, true}};
    for (const auto& [banner, count, drawn] : boards) {
        SCOPED_TRACE(testing::Message() << (drawn ? "drawn" : "level_yarn") << (banner ? " over a banner" : "") << ", "
                                        << count << " offers");
        Configs().BannerAdsConfig->Conditions = withoutBanner;
        if (banner) Configs().BannerAdsConfig->Conditions.Clear();
        List<Handle<OfferIngameWidget>> icons;
        for (int icon = 0; icon < count; ++icon) icons.Add(offers.AddOfferView({}, icon + 1));
        const auto checkThenBanner = [&] {
            check();
            if (banner) return;
            SCOPED_TRACE("once a banner came in");
            Configs().BannerAdsConfig->Conditions.Clear();
            Do("wait 3");
            ASSERT_GT(Container::Current()->Resolve<BannerAdsController>()->GetBannerPixelHeight(), 0);
            check();
            Configs().BannerAdsConfig->Conditions = withoutBanner;
            Do("wait 3");
        };
        if (drawn) {
            PlayOnEachWindow(ends, checkThenBanner);
        } else {
            PlayOnEachWindow("level_yarn", checkThenBanner);
        }
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
    }
}
