#include <array>
#include <functional>
#include <optional>
#include <set>

#include "content/assets/asset_provider.h"
#include "content/configs/banner_ads_config.h"
#include "content/configs/boosters_config.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/quick_solve_config.h"
#include "ecs/components/magnet_side.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/magnet_pull.h"
#include "ecs/tweeners_context.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/hint_mark.h"
#include "levels/level_type.h"
#include "levels/rectangle_extensions.h"
#include "play/book_board_test.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"
#include "ui/kit/tip_room.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/board/particle_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hud_metrics.h"

using namespace Code;
using enum BoosterType;

namespace {

class BoostersTest : public BookBoardTest {
protected:
    static InputContext& Input() { return *Container::Current()->Resolve<InputContext>(); }
    static BoostersController& Boosters() { return *Container::Current()->Resolve<BoostersController>(); }
    static PlayerModel& Model() { return Container::Current()->Resolve<PlayerDataController>()->Model(); }
    BoosterConfigData& ConfigOf(BoosterType type) const { return Configs().BoostersConfig->BoostersData[type]; }

    bool Shows(std::string_view text) { return Do("screen")["texts"].dump().find(text) != std::string::npos; }
    // How far into the view the soft edges at the window's sides and the bars' grounds reach, across and up.
    static Vector2 SoftEdges() {
        const float size = Container::Current()->Resolve<GameVariables>()->CameraView->CameraSize();
        return 2.0f * size * Vector2(HudMetrics::SideEdge, HudMetrics::GroundEdge) / MetaCameraView::CanvasHeight();
    }
    // The cells of the arrows still to play.
    List<Vector2Int> ArrowsToPlay() const {
        List<Vector2Int> cells;
        const auto& board = *Container::Current()->Resolve<LevelImageContext>();
        for (int y = 0; y < Data->Height; ++y) {
            for (int x = 0; x < Data->Width; ++x) {
                const auto cell = board.GetEntityWithGridPosition({x, y});
                if (cell && cell->hasArrowDirection() && cell->ArrowDirection() != ArrowDirection::None &&
                    !cell->isUnlockedArrow() && !cell->hasEasterEggBasketIndex()) {
                    cells.Add({x, y});
                }
            }
        }
        return cells;
    }
    // Those cells in order, as a message reads them.
    static std::string Named(const List<Vector2Int>& cells) {
        std::set<std::pair<int, int>> sorted;
        for (const Vector2Int cell : cells) sorted.emplace(cell.x, cell.y);
        std::string names;
        for (const auto& [x, y] : sorted) names += Format(" {0},{1}", x, y);
        return names;
    }
    // How many of those cells lie whole in that part of the world, or no farther past its edges than `over` across and
    // up: by default a hair, as the magnet counts a tile as whole.
    static int Within(const List<Vector2Int>& cells, const Rect& part,
                      Vector2 over = Vector2(CameraExtensions::ShownPastEdges.x)) {
        const Rect room = RectangleExtensions::AddRadiusTo(part, over);
        return cells
            .Where([&](Vector2Int cell) {
                return RectangleExtensions::RectInsideRectangle(
                    room, Rect::Between(Vector2(cell) - Vector2(0.5f), Vector2(cell) + Vector2(0.5f)));
            })
            .Count();
    }
    // How far those cells reach across and up, from the first tile's edge to the last one's.
    static Vector2 Reach(const List<Vector2Int>& cells) {
        Vector2Int low = cells.First();
        Vector2Int high = low;
        for (const Vector2Int cell : cells) {
            low = glm::min(low, cell);
            high = glm::max(high, cell);
        }
        return Vector2(high - low + Vector2Int(1));
    }
    // The most of those cells that the view between the bars would show whole, of its size or of the size given,
    // anywhere on the board.
    static int MostInView(const List<Vector2Int>& cells, std::optional<float> size = std::nullopt) {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const float now = variables.CameraView->CameraSize();
        const Rect shown{variables.ScreenRect.Min, variables.ScreenRect.Size * (size.value_or(now) / now)};
        const Rect board = CameraRules::Board(variables);
        const Vector2 soft = CameraRules::SoftEdges(size.value_or(now));
        std::array<List<float>, 2> middles;
        for (int axis = 0; axis < 2; ++axis) {
            const float half = shown.Size[axis] / 2;
            if (board.Size[axis] <= shown.Size[axis]) {
                middles[axis].Add(board.Center()[axis]);
                continue;
            }
            for (float at = board.Min[axis] + half - soft[axis]; at <= board.Max()[axis] - half + soft[axis];
                 at += 0.25f) {
                middles[axis].Add(at);
            }
        }
        int most = 0;
        for (const float x : middles[0]) {
            for (const float y : middles[1]) {
                most = std::max(most, Within(cells, Rect::Between(Vector2(x, y) - shown.Size / 2.0f,
                                                                  Vector2(x, y) + shown.Size / 2.0f)));
            }
        }
        return most;
    }
    // What the rules give for a view that may keep a side of a board that all but fits across, as a hint's view may.
    template <typename Rule>
    static CameraPlacement HoldingSide(const Rule& rule) {
        GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const bool held = std::exchange(variables.HoldsSide, true);
        const CameraPlacement view = rule();
        variables.HoldsSide = held;
        return view;
    }
    // How tall a tile stands, from one to the next, in units of the canvas.
    static float TilePitch(const MetaCameraView& camera) {
        const Camera& view = camera.PictureCamera();
        const float pitch = view.WorldToScreenPoint({0, 1}).y - view.WorldToScreenPoint({0, 0}).y;
        return pitch * MetaCameraView::CanvasHeight() / Screen::Size().y;
    }
};

}  // namespace

TEST_F(BoostersTest, AHintIsSpentOnlyWhenAnArrowIsFree) {
    Play({"><^"});
    Use(Hint);
    EXPECT_EQ(Input().LastHintPosition(), Vector2Int(2, 0));
    Do("cell 2 0");
    Use(Hint);
    EXPECT_EQ(Stock(Hint), 2);
}

TEST_F(BoostersTest, AHintShowsItsArrowBetweenTheBarsWithTheBoardAroundIt) {
    // One free arrow in a corner of a board much larger than the view, and every other arrow blocked.
    const struct {
        const char* Name;
        Vector2Int Free;
    } corners[] = {{"top left", {0, 29}}, {"bottom right", {9, 0}}};
    for (const auto& corner : corners) {
        List<std::string> rows = List<std::string>::Filled(30, "><><><><><");
        rows[29 - corner.Free.y][corner.Free.x] = corner.Free.y == 0 ? 'v' : '^';
        Play(rows);
        // The icons of the offers that the test's start set running come in within a second, and take their row.
        Do("wait 1");
        Use(Hint);
        Do("wait 1.5");
        const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
        EXPECT_TRUE(shown.Contains(corner.Free)) << corner.Name;
        // On the board, or past its edge by no more than the soft edges that the arrow at it comes clear of.
        const Vector2 soft = SoftEdges() + 0.01f;
        EXPECT_GE(shown.Min.x, -0.5f - soft.x) << corner.Name;
        EXPECT_GE(shown.Min.y, -0.5f - soft.y) << corner.Name;
        EXPECT_LE(shown.Max().x, 9.5f + soft.x) << corner.Name;
        EXPECT_LE(shown.Max().y, 29.5f + soft.y) << corner.Name;
    }
}

// On a big picture a hint stands on its arrow as far as the picture's tiles allow: no row or column of the grid's empty
// cells past them comes into view, and the arrow stands clear of the bars and the soft edges, at a touchable size.
TEST_F(BoostersTest, AHintOnABigPictureKeepsTheViewOnItsTiles) {
    const struct {
        std::string Level;
        LevelType Type;
    } pictures[] = {{DailyLevel("flat/saxophone"), LevelType::Calendar}, {"level_birthday_cake", LevelType::Main}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.Level);
        const auto load = Container::Current()->Resolve<AssetProvider>()->Load<LevelData>(picture.Level);
        ASSERT_TRUE(Driver().WaitUntil([&] { return load.IsResolved(); }, 5));
        const Ref<LevelData> data = load.Result();
        ASSERT_TRUE(data);
        // The tiles' reach in each row and column, from the first to the last.
        List<Vector2Int> rowTiles = List<Vector2Int>::Filled(data->Height, Vector2Int{data->Width, -1});
        List<Vector2Int> columnTiles = List<Vector2Int>::Filled(data->Width, Vector2Int{data->Height, -1});
        for (const short index : data->CellIndices) {
            const int x = index % data->Width;
            const int y = index / data->Width;
            rowTiles[y] = {std::min(rowTiles[y].x, x), std::max(rowTiles[y].y, x)};
            columnTiles[x] = {std::min(columnTiles[x].x, y), std::max(columnTiles[x].y, y)};
        }
        Start->LevelId = picture.Level;
        Start->Type = picture.Type;
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
            Screen::SetWindowSize(size.x, size.y);
            Model().LevelProgress.Remove(picture.Level);
            Reenter();
            Do("wait 3");
            for (int hint = 0; hint < 3; ++hint) {
                Stock(Hint) = 3;
                Use(Hint);
                Do("wait 1.5");
                const Vector2 arrow(Input().LastHintPosition());
                SCOPED_TRACE(testing::Message() << "a hint at " << arrow.x << ", " << arrow.y);
                const MetaCameraView& camera = *Container::Current()->Resolve<GameVariables>()->CameraView;
                const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
                const Vector2 soft = SoftEdges();
                const Rect clear = Rect::Between(shown.Min + soft - 0.01f, shown.Max() - soft + 0.01f);
                EXPECT_TRUE(clear.Contains(arrow - 0.5f) && clear.Contains(arrow + 0.5f)) << "the arrow clear";
                EXPECT_GE(TilePitch(camera), Theme::TouchSize - 0.5f) << "a tile can be touched, as where play opened";
                // Each line that shows whole holds tiles in the view.
                const auto empty = [](const List<Vector2Int>& lines, int line, float low, float high) {
                    return line < 0 || line >= lines.Count() || lines[line].y < lines[line].x ||
                           lines[line].y + 0.5f <= low || lines[line].x - 0.5f >= high;
                };
                for (int y = static_cast<int>(std::ceil(shown.Min.y + 0.5f)); y + 0.5f <= shown.Max().y; ++y)
                    EXPECT_FALSE(empty(rowTiles, y, shown.Min.x, shown.Max().x)) << "an empty row " << y;
                for (int x = static_cast<int>(std::ceil(shown.Min.x + 0.5f)); x + 0.5f <= shown.Max().x; ++x)
                    EXPECT_FALSE(empty(columnTiles, x, shown.Min.y, shown.Max().y)) << "an empty column " << x;
                Do("wait 2");
            }
        }
    }
}

// The blink is over in about a second; a glow stays round the arrow, above its neighbours, until the arrow is tapped
// or some seconds have passed, so that a player who looked away still finds it.
TEST_F(BoostersTest, AHintsArrowStaysMarkedUntilItIsTappedOrSomeSecondsHavePassed) {
    Play({"><^"});
    const Handle<LevelArrowView> hinted = Cell(2, 0).LevelArrowView();
    // Made by the first hint that the view shows.
    const auto glow = [hinted]() -> const SpriteRenderer& {
        return *hinted->Self().Find("HintGlow")->Get<SpriteRenderer>();
    };
    const auto isShown = [&] { return hinted->IsHintMarked() && glow().IsActiveAndEnabled() && glow().Alpha() > 0.6f; };
    const auto highest = [](const LevelArrowView& view) {
        int order = INT32_MIN;
        for (const auto& sprite : view.Self().GetAllInChildren<SpriteRenderer>())
            if (sprite->Enabled() && sprite->Sprite()) order = std::max(order, sprite->SortingOrder);
        return order;
    };
    const int neighbour = highest(*Cell(1, 0).LevelArrowView());

    Use(Hint);
    // It stays readable all the while it shows, its pulse never thinning it out, until it fades at the end.
    float dimmest = 1;
    for (float seconds = 0; seconds < HintMark::Seconds - 1; seconds += 0.05f) {
        Do("wait 0.05");
        if (seconds < 0.3f) continue;
        ASSERT_TRUE(hinted->IsHintMarked() && glow().IsActiveAndEnabled()) << "at " << seconds;
        dimmest = std::min(dimmest, glow().Alpha());
    }
    EXPECT_GT(dimmest, 0.6f);
    EXPECT_GT(glow().SortingOrder, neighbour) << "the glow is drawn over the cells beside it";
    EXPECT_LT(glow().SortingOrder, hinted->Self().Find("Square")->Get<SpriteRenderer>()->SortingOrder)
        << "and under its own square";
    Do("wait 1.5");
    EXPECT_FALSE(hinted->IsHintMarked()) << "the mark goes by itself";
    EXPECT_FALSE(glow().IsActiveAndEnabled());
    EXPECT_LT(highest(*hinted), neighbour + 10) << "and the arrow lies at its row's orders again";

    Use(Hint);
    Do("wait 2");
    ASSERT_TRUE(isShown());
    Do("cell 2 0");
    EXPECT_FALSE(hinted->IsHintMarked()) << "a tap on the arrow takes the mark off";
}

// A hint at another arrow takes the last hint's mark off: the board shows one arrow at a time.
TEST_F(BoostersTest, OneHintedArrowIsMarkedAtATime) {
    Play({"^^^^"});
    std::set<std::pair<int, int>> shown;
    for (int hint = 0; hint < 3; ++hint) {
        Use(Hint);
        Do("wait 2");
        int marked = 0;
        for (int x = 0; x < 4; ++x) marked += Cell(x, 0).LevelArrowView()->IsHintMarked() ? 1 : 0;
        EXPECT_EQ(marked, 1) << "after hint " << hint;
        shown.insert({Input().LastHintPosition().x, Input().LastHintPosition().y});
    }
    EXPECT_GT(shown.size(), 1u) << "the hints showed more than one arrow";
}

// A hammer, a bomb or a magnet armed after a hint takes the hint's mark off: it no longer points at what the player is
// about to do.
TEST_F(BoostersTest, ArmingAnotherBoosterTakesTheHintsMarkOff) {
    for (const BoosterType armed : {Hammer, Bomb, Magnet}) {
        SCOPED_TRACE(static_cast<int>(armed));
        Play({"^^^^"});
        Use(Hint);
        Do("wait 2");
        const Vector2Int at = Input().LastHintPosition();
        const auto hinted = Cell(at.x, at.y).LevelArrowView();
        ASSERT_TRUE(hinted->IsHintMarked());
        Use(armed);
        Do("wait 0.2");
        EXPECT_FALSE(hinted->IsHintMarked());
    }
}

TEST_F(BoostersTest, ABoosterTappedDuringAHintLooksOutOfUseShakesAndArmsOnceTheHintHasBlinked) {
    // A board far larger than the view, so that the hint glides to its arrow and holds the other boosters back.
    List<std::string> rows = List<std::string>::Filled(30, "><><><><><");
    rows[0][0] = '^';
    Play(rows);
    const auto held = [] {
        int count = 0;
        for (const BoosterType type : {Hint, Hammer, Bomb, Magnet}) count += Boosters().TryGetButton(type)->IsHeld();
        return count;
    };
    ASSERT_EQ(held(), 0);
    Do("press BoosterButtonView/Hint");
    Do("wait 0.3");
    EXPECT_EQ(held(), 4) << "every button reads as out of use while the hint plays";
    const auto hammerAlpha = [] { return Boosters().TryGetButton(Hammer)->PictureAlpha(); };
    EXPECT_LT(hammerAlpha(), 0.5f) << "and looks it: its picture stands faint";
    Do("press BoosterButtonView/Hammer");
    EXPECT_FALSE(Input().isProcessHammerBooster());
    EXPECT_NE(Boosters().TryGetButton(Hammer)->Self().Find("Fader")->AnchoredPosition(), Vector2(0, 0))
        << "the refused button answers the tap";
    Do("wait 1.6");
    EXPECT_EQ(held(), 0) << "and back in use as soon as it takes a tap again";
    EXPECT_EQ(hammerAlpha(), 1);
    Use(Hammer);
    EXPECT_TRUE(Input().isProcessHammerBooster()) << "the hint lets go of the bar soon after its blink";
    EXPECT_TRUE(Shows("Tap an arrow to smash it"));
}

TEST_F(BoostersTest, AHintGivesNoInputBackToALostLevel) {
    Play({"><^"});
    Do("press BoosterButtonView/Hint");
    Level().ReplaceHeartsRemaining(0);
    Do("wait 3");
    EXPECT_FALSE(Input().isHintBoosterIsAnimating());
    EXPECT_FALSE(Input().isInputAvailable());
}

TEST_F(BoostersTest, TheHammerCostsNothingUntilItHits) {
    Stock(Hammer) = 17;
    Play({">.<"});
    const Vector2 rest = Boosters().TryGetButton(Hammer)->Self().AnchoredPosition();
    Use(Hammer);
    Do("press BoostersView/Cancel");
    Use(Bomb);
    EXPECT_EQ(Boosters().TryGetButton(Hammer)->Self().AnchoredPosition(), rest) << "though its way back was cut short";
    Do("cell 1 0");
    Use(Hammer);
    Do("cell 0 0");
    Do("wait 1");
    EXPECT_EQ(Covered(), "..#");
    EXPECT_EQ(Stock(Bomb), 3);
    EXPECT_TRUE(Shows("\"16\""));
    EXPECT_EQ(Boosters().TryGetButton(Hammer)->Self().AnchoredPosition(), rest);

    Use(Hammer);
    Do("cell 2 0");
    Do("wait 0.3");
    EXPECT_EQ(Substate(), "LevelEndState");
    EXPECT_FALSE(Boosters().TryGetButton(Bomb)->Button->Interactable) << "the bar does not come back over the win";
}

TEST_F(BoostersTest, ABlastChainsThroughBombCells) {
    ConfigOf(Bomb).BombData = {.Delay = 1, .DeltaPattern = {{1, 0}}};
    Configs().MergeViewsConfig->BombCellData.DeltaPattern = {{2, 0}};
    Play({">><<<"});
    Cell(1, 0).ReplaceBombCell(BombCellType::Default);
    Use(Bomb);
    Do("cell 0 0");
    for (const char* covered : {".####", "..###", "..#.#", "..#.#"}) {
        EXPECT_EQ(Covered(), covered);
        Do("wait 1.05");
    }
    EXPECT_FALSE(Cell(3, 0).isPendingCellUnlock());
    EXPECT_EQ(Stock(Bomb), 2);
}

TEST_F(BoostersTest, ABombBlastsAroundEveryCellOfItsArrowAndAnnouncesTheCellsOnlyThen) {
    ConfigOf(Bomb).BombData = {.Delay = 1, .DeltaPattern = {{0, 1}}};
    Configs().CalendarConfig->UseBigArrows = true;
    Start->Type = LevelType::Calendar;
    Data->Links = {{{3, 4, 5}}};
    Play({"<<<", ">>>"});
    int announced = 0;
    const auto counter =
        Container::Current()->Resolve<PlayerDataController>()->OnCellUnlocked.Connect(nullptr, [&] { ++announced; });
    Use(Bomb);
    Do("cell 1 0");
    EXPECT_EQ(Covered(), "###/...");
    EXPECT_EQ(announced, 0) << "the tapped arrow waits for its blast";
    Do("wait 1.05");
    EXPECT_EQ(Covered(), ".../...");
    EXPECT_EQ(announced, 6);
    EXPECT_EQ(Stock(Bomb), 2);
    counter.Disconnect();
}

TEST_F(BoostersTest, ABombsFlashWaitsForItsBlastWhileItsFuseBurnsFromTheTap) {
    ConfigOf(Bomb).BombData = {.Delay = 1, .DeltaPattern = {{1, 0}}};
    Play({"<<<"});
    Use(Bomb);
    Do("cell 0 0");
    Handle<ParticleView> bomb;
    for (const auto item : Container::Current()->Resolve<ItemContext>()->GetGroup(ItemMatcher::ParticleView)) {
        if (item->ParticleType() == ParticleType::BombBooster) bomb = item->ParticleView();
    }
    ASSERT_TRUE(bomb);
    // The fuse is what plays at once; the flash is every layer that waits for the blast.
    const auto shown = [&](bool flash) {
        int count = 0;
        for (const auto& system : bomb->Systems()) {
            if ((system->Settings.StartDelay > 0) == flash) count += system->ParticleCount();
        }
        return count;
    };
    Do("wait 0.5");
    EXPECT_GT(shown(false), 0) << "the fuse burns";
    EXPECT_EQ(shown(true), 0) << "no flash before the blast";
    EXPECT_EQ(Covered(), ".##");
    Do("wait 0.55");
    EXPECT_EQ(Covered(), "..#");
    EXPECT_GT(shown(true), 0) << "the flash comes with the blast";
}

TEST_F(BoostersTest, ABlastTakesAWholeLongArrowWithABurstOnEachOfItsCells) {
    ConfigOf(Bomb).BombData = {.Delay = 1, .DeltaPattern = {{1, 0}}};
    Data->LongArrows = {{ArrowDirection::Up, ArrowDirection::None, {{1, 0}, {2, 0}, {3, 0}}}};
    Play({"<ooo"});
    Use(Bomb);
    Do("cell 0 0");
    EXPECT_EQ(Covered(), ".###");
    Do("wait 1.05");
    EXPECT_EQ(Covered(), "....");
    int bursts = 0;
    for (const auto particle : Container::Current()->Resolve<ItemContext>()->GetGroup(ItemMatcher::ParticleType)) {
        bursts += particle->ParticleType() == ParticleType::ArrowExplosion;
    }
    EXPECT_EQ(bursts, 3);
}

TEST_F(BoostersTest, ABombMissedOnAnEggEndsItsModeUnlessATutorialLockedTheCancel) {
    for (const bool locked : {false, true}) {
        Play({"<>"});
        Cell(0, 0).ReplaceEasterEggBasketIndex(0);
        Boosters().SetLockCancel(locked);
        Use(Bomb);
        Do("cell 0 0");
        EXPECT_EQ(Covered(), "##") << locked;
        EXPECT_EQ(Input().isProcessBombBooster(), locked);
        EXPECT_EQ(Stock(Bomb), 3) << locked;
        Boosters().SetLockCancel(false);
    }
}

TEST_F(BoostersTest, TheMagnetPullsThroughOtherArrowsAndUncoversSecrets) {
    UseMechanic(EventMechanic::Secret);
    Play({"<<>>", "<<<>", "<<v>", "<^v>"});
    Cell(1, 3).isGoldenArrow(true);
    Use(Magnet);
    Do("press BoostersView/MagnetUp");
    // The panel's question is all but gone while the other buttons come back over it.
    Do("wait 0.2");
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    EXPECT_LT(bar->Self().Find("MagnetPanel")->Get<CanvasGroup>()->Alpha, 0.15f);
    Do("wait 4");
    EXPECT_EQ(Covered(), "####/#.##/#.##/#.##");
    EXPECT_FALSE(Cell(2, 2).isSecretArrow());
    EXPECT_EQ(Stock(Magnet), 2);
    Use(Magnet);
    EXPECT_FALSE(Try("press BoostersView/MagnetUp")["ok"]) << "none points up now";
}

// Home does not leave while a magnet still pulls, and shows it: it stands dimmed until the pull is over, and then
// leaves at a tap.
TEST_F(BoostersTest, HomeStandsDimmedWhileAMagnetPulls) {
    Play({"<<>>", "<<<>", "<<v>", "<^v>"});
    const auto bars = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>();
    const Handle<CanvasGroup> home = bars->Self().Find("Exit")->Get<CanvasGroup>();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Alpha, 1);
    Use(Magnet);
    Do("press BoostersView/MagnetUp");
    const auto pulls = [] {
        return EcsUtils::ActiveMagnetGroup(*Container::Current()->Resolve<LevelImageContext>()).Count() > 0;
    };
    ASSERT_TRUE(Driver().WaitUntil(pulls, 3));
    Do("wait 0.2");
    ASSERT_TRUE(pulls());
    EXPECT_LT(home->Alpha, 0.6f);
    Do("press GameplayBarsView/Exit");
    EXPECT_EQ(Do("screen")["state"], "MainGameState") << "the tap is ignored while the pull runs";
    Do("wait 4");
    EXPECT_EQ(home->Alpha, 1);
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    EXPECT_NE(Do("screen")["state"], "MainGameState");
}

// Armed while a lesson plays, the magnet lands alone, its card kept back for the lesson to bring in; a lesson that
// never does leaves it shown as it ends, and its sides take taps.
TEST_F(BoostersTest, AMagnetArmedInALessonShowsItsCardByTheLessonsEnd) {
    Play({"<<>>", "<<<>", "<<v>", "<^v>"});
    TutorialController& lessons = *Container::Current()->Resolve<TutorialController>();
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    const Node& card = *bar->MagnetRectRt;
    const std::string before = Covered();
    lessons.StartCustomActions();
    Boosters().UseBooster(Magnet);
    Do("wait 0.7");
    EXPECT_EQ(CanvasWalk::AlphaAbove(card), 0) << "the card shows before the lesson brings it in";
    lessons.EndCustomActions();
    EXPECT_EQ(CanvasWalk::AlphaAbove(card), 1) << "the card stays hidden past the lesson";
    Do("press BoostersView/MagnetUp");
    Do("wait 4");
    EXPECT_NE(Covered(), before) << "the magnet did not pull";
}

// What the magnet's view frames before the pull is what the pull leaves: the arrows beyond the innermost one pulled in
// each line, and golden ones in its path.
TEST_F(BoostersTest, TheMagnetForetellsTheArrowsItsPullLeaves) {
    const struct {
        const char* Button;
        MagnetSide Side;
    } sides[] = {{"MagnetUp", MagnetSide::Up},
                 {"MagnetDown", MagnetSide::Down},
                 {"MagnetLeft", MagnetSide::Left},
                 {"MagnetRight", MagnetSide::Right}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.Button);
        Stock(Magnet) = 3;
        Model().LevelProgress.Remove(Start->LevelId);
        Play({"<^>v<", "v<^>>", "^>v<^", "><v^<"});
        Cell(2, 2).isGoldenArrow(true);
        const List<Vector2Int> foretold =
            EcsExtensions::ArrowsLeftByPull(*Container::Current()->Resolve<BoardServices>(), side.Side);
        Use(Magnet);
        Do(std::string("press BoostersView/") + side.Button);
        Do("wait 4");
        EXPECT_EQ(Named(foretold), Named(ArrowsToPlay()));
        EXPECT_FALSE(Named(foretold).empty()) << "some are left";
    }
}

namespace {

/// The board drawn by the test itself, which goes by no shipped level's id.
constexpr const char* DrawnBoard = "";

/// A board too big to show whole with cells a finger can touch, pulled at by the magnet: the one drawn here, or a
/// shipped level's, each a test of its own.
class MagnetOnABigBoardTest : public BoostersTest, public testing::WithParamInterface<std::string> {
protected:
    struct Pull {
        const char* Button;
        MagnetSide Side;
    };
    static constexpr Pull Sides[] = {{"MagnetUp", MagnetSide::Up},
                                     {"MagnetDown", MagnetSide::Down},
                                     {"MagnetLeft", MagnetSide::Left},
                                     {"MagnetRight", MagnetSide::Right}};

    /// Pulls toward that side and checks where the view comes to rest; answers what it shows then.
    Rect PullTo(const Pull& side);
};

}  // namespace

// Toward any side, that side's line stands clear of the soft edge; wherever else the board goes on, at the bar's
// ground at an end or the window's side, the edge falls between two lines of tiles rather than over the middle of
// one. Pulled to a side of a board cut at both ends, whose room between the bars may hold no whole number of rows
// at the sizes that keep its columns cut between two, the two ends share what is left over.
Rect MagnetOnABigBoardTest::PullTo(const Pull& side) {
    Stock(Magnet) = 3;
    const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
    const MetaCameraView& camera = *variables.CameraView;
    const float before = camera.CameraSize();
    Use(Magnet);
    Do(std::string("press BoostersView/") + side.Button);
    // Past the moment the offers' band comes in below the bars, which frames the side shown anew.
    Do("wait 4");
    SCOPED_TRACE(testing::Message() << Data->Width << "x" << Data->Height << " on " << Screen::Size().x << "x"
                                    << Screen::Size().y);
    const EdgeTiles cut = EdgeTilesCut(*Data);
    // It may draw in a little, to where the window's sides fall between two columns: its tiles only grow.
    EXPECT_GE(camera.CameraSize(), 0.95f * before - 1e-3f) << "the magnet draws in a little at most";
    const float farthest = camera.PictureMaxScale();
    EXPECT_LE(camera.CameraSize(), std::max(farthest, before) + 1e-3f)
        << "no farther out than a tile can be touched, or than the view was";
    const Rect shown = variables.ScreenRect;
    // Toward the side pulled to where that still holds most of the play left, else toward the play: never on an
    // emptied side while the arrows still to play lie under the bars. Most of them where a view with tiles a finger
    // can touch holds them all, else most of as many as such a view holds anywhere: no farther out than that, a
    // view that holds most of all of them may not be there. Whether one holds them all is told plainly here, from
    // the columns and rows that they span against those a view at the touch size holds, counting a tile as the
    // magnet does, and how many one holds anywhere by laying such a view over the board: not by asking the
    // magnet's own search, which this is to check, so that a search that misses such a view still fails here.
    const List<Vector2Int> left = ArrowsToPlay();
    const Vector2 touchRoom = shown.Size * (farthest / camera.CameraSize()) + 2.0f * CameraExtensions::ShownPastEdges;
    const bool touchHoldsAll = !left.IsEmpty() && Reach(left).x <= touchRoom.x && Reach(left).y <= touchRoom.y;
    const int mostOfThem = static_cast<int>(std::ceil(0.85f * static_cast<float>(left.Count())));
    if (touchHoldsAll) {
        EXPECT_GE(Within(left, shown, CameraExtensions::ShownPastEdges), mostOfThem)
            << "of the " << left.Count() << " arrows left, most in view, as a view at the touch size holds them all";
    } else {
        const int held = MostInView(left, farthest);
        EXPECT_GE(Within(left, shown), std::ceil(0.85f * static_cast<float>(held)))
            << "of the " << left.Count() << " arrows left, nearly as many in view as a view at the touch size "
            << "holds: " << held;
    }
    // All of them where they lie close enough together for one view of its size, which may then cut a line at an
    // end or a side a little farther off the line between two, where no size near holds them all cut cleanly. A
    // row of them at the board's end comes to rest clear of the soft edge there. They fit, and show, by the
    // magnet's own measure: a tile a hair past the window's side, or most of one in view at an end, counts.
    const bool endRow = !left.IsEmpty() && std::any_of(left.begin(), left.end(), [&](Vector2Int cell) {
        return cell.y == 0 || cell.y == Data->Height - 1;
    });
    const Vector2 reach = left.IsEmpty() ? Vector2(0) : Reach(left) + Vector2(0, endRow ? SoftEdges().y : 0);
    const Vector2 room = shown.Size + 2.0f * CameraExtensions::ShownPastEdges;
    const bool allFit = !left.IsEmpty() && reach.x <= room.x && reach.y <= room.y;
    if (allFit) {
        EXPECT_EQ(Within(left, shown, CameraExtensions::ShownPastEdges), left.Count())
            << "the arrows left, all in view";
    }
    // Where a view drawn out as far as play may open a part of the board would hold them edge to edge, each at
    // least half in view: the row at the end away from the board's last may lie under a bar's ground, never all
    // but hidden under it.
    const float grow = std::max(farthest, before) / camera.CameraSize();
    const bool fitDrawnOut =
        !left.IsEmpty() && Reach(left).x <= grow * shown.Size.x && Reach(left).y <= grow * shown.Size.y;
    if (fitDrawnOut) {
        EXPECT_EQ(Within(left, shown, Vector2(0.5f)), left.Count()) << "the arrows left, each at least half in view";
    }
    // A view that frames a side of a board cut across keeps that side's column whole at the window's edge; one
    // moved onto the play left, by whole tiles as the cuts allow, may find the ragged outline's rows reach on a
    // little differently past its ends.
    const bool toASide = side.Side == MagnetSide::Left || side.Side == MagnetSide::Right ||
                         cut.Left.has_value() != cut.Right.has_value();
    const float slack = allFit ? 0.1f : 0;
    // The ends as well where the view drew out to hold them, which may leave a row short of the line at the end
    // away from the board's last.
    // A view that shows one end of the board whole, from a size before the pull that leaves it a few rows' worth
    // of drawing out at most, can bring its other end only so near the line between two.
    const float rowsToDrawOut =
        2 * (std::max(farthest, variables.StartSize) - before) * (1 - variables.SafeAreaTop - variables.SafeAreaBottom);
    const float oneEndWhole = cut.Top.has_value() != cut.Bottom.has_value() ? (1 - rowsToDrawOut) / 2 : 0;
    const float endsWithin = std::max(allFit || fitDrawnOut ? 0.36f : toASide ? 0.26f : 0.15f, oneEndWhole);
    for (const std::optional<float> far : {cut.Top, cut.Bottom}) {
        if (far) {
            EXPECT_LE(OffBetweenLines(*far), endsWithin) << "the bar there falls near the line between two rows";
        }
    }
    // The sides fall between two columns wherever a size in reach puts them there, from drawn in a little to as
    // far out as a tile can be touched; where none does, as a second or third pull may leave hardly any room to
    // draw out, a cut column at the side is the lesser fault than tiles too small or the side pulled to hidden.
    // The width shown grows with the size: a side framed whole stays, and the other moves by all of that growth,
    // while a view cut at both sides may stand anywhere across and shares it. Each cut lies off its line by the
    // size measured either way, so both ways must reach a line for the clean cut to be asked.
    const float size = camera.CameraSize();
    const float grows = shown.Size.x * (std::max(farthest, before) / size - 1);
    const float shrinks = shown.Size.x * (0.95f * before / size - 1);
    const auto lineInReach = [&](float off, float give) {
        return std::floor(off + grows + give) >= off + shrinks - give;
    };
    // Where the play spans more than a view at the touch size holds, the view that holds most of as many of it as
    // such a view does is pinned across to where they lie, unless it spans at least a column fewer than that view
    // across, which leaves it room to move onto a line; only then is a clean view holding that much sure to be
    // there.
    bool cleanInReach = touchHoldsAll || Reach(left).x + 1 <= touchRoom.x - 2 * CameraExtensions::ShownPastEdges.x;
    if (cut.Left && cut.Right) {
        for (const float left : {*cut.Left, -*cut.Left}) {
            for (const float right : {*cut.Right, -*cut.Right}) cleanInReach &= lineInReach(left + right, 0.2f);
        }
    } else if (const std::optional<float> off = cut.Left ? cut.Left : cut.Right) {
        cleanInReach = cleanInReach && lineInReach(*off, 0.1f) && lineInReach(-*off, 0.1f);
    }
    for (const std::optional<float> off : {cut.Left, cut.Right}) {
        if (off && cleanInReach) {
            EXPECT_LE(*off, 0.1f + slack) << "the window's side falls near the line between two columns, as a size "
                                             "in reach puts it";
        }
    }
    const Vector2 at = camera.PictureCameraTransform().Position();
    Do("wait 1");
    EXPECT_LE(Length(camera.PictureCameraTransform().Position() - at), 0.01f) << "it stays there";
    return shown;
}

// On a board too big to show whole with cells a finger can touch, the magnet draws back only so far, and to the
// side the arrows leave by, still on the board: the line of tiles at that side whole, clear of the soft edge there;
// unless the pull empties that side, when it goes to where the arrows left to play lie.
TEST_P(MagnetOnABigBoardTest, ShowsWherePlayGoesOnWithTouchableCells) {
    // Two pulls clear enough of a shipped board to bring the quick solve's button, which the view then makes room for.
    Configs().QuickSolveConfig->IsEnabled = false;
    const std::string& level = GetParam();
    if (level == DrawnBoard) {
        List<std::string> rows = List<std::string>::Filled(30, "<><><><><><><><><>");
        rows[10][4] = '^';
        rows[20][6] = 'v';
        for (const auto& side : Sides) {
            SCOPED_TRACE(side.Button);
            PlayOnEachWindow(rows, [&] {
                const Rect shown = PullTo(side);
                // Within a pixel or so, as the bars settle, where it frames the end pulled to: the end row clear of the
                // soft edge, and not the empty margin past it. A pull up or down takes a column's arrows past the one
                // it pulls, so that a view on the middle rows, cut more cleanly, may show as many.
                if (side.Side == MagnetSide::Up && shown.Max().y > 28) {
                    EXPECT_NEAR(shown.Max().y, 29.5f + SoftEdges().y, 0.05f);
                }
                if (side.Side == MagnetSide::Down && shown.Min.y < 1) {
                    EXPECT_NEAR(shown.Min.y, -0.5f - SoftEdges().y, 0.05f);
                }
                // A pull to a side takes every arrow but the column at the other, which the view then shows.
                if (side.Side == MagnetSide::Left) EXPECT_NEAR(shown.Max().x, 17.5f + SoftEdges().x, 0.05f);
                if (side.Side == MagnetSide::Right) EXPECT_NEAR(shown.Min.x, -0.5f - SoftEdges().x, 0.05f);
            });
        }
        return;
    }
    // On shipped boards, every chain of three pulls: the first comes as the view still glides to make room for the
    // offers' band, and each after it from where the one before left the view, which may leave few sizes to draw out
    // to. The sloth's board is too big to show the few arrows that three pulls leave on it all at once.
    for (const auto& first : Sides) {
        for (const auto& second : Sides) {
            for (const auto& third : Sides) {
                if (&first == &second || &first == &third || &second == &third) continue;
                SCOPED_TRACE(testing::Message()
                             << level << ": " << first.Button << ", " << second.Button << ", " << third.Button);
                PlayOnEachWindow(level, [&] {
                    for (const auto* side : {&first, &second, &third}) {
                        SCOPED_TRACE(side->Button);
                        PullTo(*side);
                    }
                });
            }
        }
    }
    // The pizza's board is pulled at in two rooms between the bars besides: under a banner, and under a band of icons.
    if (level != "level_pizza") return;
    // With the banner below the boosters, as a player mostly plays, the room between the bars holds a whole number
    // of neither rows nor columns at the size drawn out.
    Configs().BannerAdsConfig->Conditions.Clear();
    for (const auto& side : Sides) {
        SCOPED_TRACE(side.Button);
        PlayOnEachWindow("level_pizza", [&] { PullTo(side); });
    }
    // A band of offers' icons that comes in below the top bar between two pulls leaves fewer rows between the bars:
    // the view frames the play left anew in the room that they leave, and so does the pull after it.
    OffersContainerView& offers =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
    for (const auto& [first, second] : {std::pair{&Sides[1], &Sides[2]}, std::pair{&Sides[0], &Sides[3]}}) {
        SCOPED_TRACE(testing::Message() << first->Button << ", then a band of icons, then " << second->Button);
        PlayOnEachWindow("level_pizza", [&] {
            PullTo(*first);
            List<Handle<OfferIngameWidget>> icons;
            for (int icon = 0; icon < 4; ++icon) icons.Add(offers.AddOfferView({}, icon));
            Do("wait 2");
            ASSERT_LT(offers.ScreenBandFoot(), Screen::Size().y) << "the icons stand in a band";
            const List<Vector2Int> left = ArrowsToPlay();
            const Rect shown = Container::Current()->Resolve<GameVariables>()->ScreenRect;
            if (Reach(left).x <= shown.Size.x && Reach(left).y <= shown.Size.y) {
                EXPECT_EQ(Within(left, shown), left.Count()) << "the arrows left, all in view below the band";
            }
            PullTo(*second);
            for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
            Do("wait 2");
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, MagnetOnABigBoardTest,
                         testing::Values(DrawnBoard, "level_sloth", "level_pizza", "level_shortcake",
                                         "level_hourglass_done", "level_peach"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("drawn") : info.param.substr(6);
                         });

// The quick solve's button moves nothing as it comes up, so a pull that leaves few enough arrows to bring it frames
// them clear of it beforehand: all of them where a view no farther out than play opens the whole board holds them so,
// as on the wide window, else as many as a view of its size shows anywhere above it.
// So does a view framed anew while the pull's arrows still fly, as when the offers' band comes in below the bars then.
TEST_F(BoostersTest, AMagnetPullThatBringsUpTheQuickSolveLeavesItsArrowsClearOfIt) {
    for (const bool bandComes : {false, true}) {
        SCOPED_TRACE(bandComes ? "a band of icons comes as the last pull's arrows fly" : "the bars stay");
        PlayOnEachWindow("level_pizza", [&] {
            const char* sides[] = {"MagnetLeft", "MagnetRight", "MagnetUp"};
            for (const char* side : sides) {
                Stock(Magnet) = 3;
                Use(Magnet);
                Do(std::string("press BoostersView/") + side);
                if (bandComes && side == sides[2]) {
                    for (int frame = 0; frame < 300 && Input().isAnimatingMagnet(); ++frame) Do("wait 0.0167");
                    ASSERT_FALSE(CanPress("QuickSolveButtonView/QuickSolve")) << "the arrows still fly";
                    OffersContainerView& offers = *Container::Current()
                                                       ->Resolve<SceneObjectContainer>()
                                                       ->TryGetObject<GameplayBarsView>()
                                                       ->OffersParent;
                    for (int icon = 0; icon < 4; ++icon) offers.AddOfferView({}, icon);
                }
                Do("wait 4");
            }
            ASSERT_TRUE(CanPress("QuickSolveButtonView/QuickSolve")) << "the pulls bring it up";
            const List<Vector2Int> left = ArrowsToPlay();
            const bool wide = Screen::Size().x > Screen::Size().y / 2;
            // Under the band of the offers' icons a 3:4 window has too few rows for them all, and the view at rest
            // brings the board's last row out whole.
            const OffersContainerView& offers =
                *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>()->OffersParent;
            if (wide && offers.ScreenBandFoot() < Screen::Size().y) return;
            EXPECT_GE(Within(left, Container::Current()->Resolve<GameVariables>()->ScreenRect),
                      wide ? left.Count() : MostInView(left))
                << "of the " << left.Count() << " arrows left";
        });
    }
}

// On a board that play opened whole, as far out as a tile can just be touched, the magnet keeps the whole board in
// view, each end row clear of the soft edges under the bars, rather than leaving those rows half under them.
TEST_F(BoostersTest, TheMagnetKeepsABoardThatOpenedWholeWhole) {
    const struct {
        Vector2Int Window;
        int Columns;
        int Rows;
    } boards[] = {{{450, 974}, 7, 9}, {{750, 1000}, 11, 9}};
    for (const auto& board : boards) {
        SCOPED_TRACE(testing::Message() << board.Window.x << "x" << board.Window.y);
        Screen::SetWindowSize(board.Window.x, board.Window.y);
        List<std::string> rows = List<std::string>::Filled(board.Rows, std::string(board.Columns, '<'));
        rows[0][board.Columns - 1] = '^';
        Model().LevelProgress.Remove(Start->LevelId);
        Play(rows);
        Do("wait 3");
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const MetaCameraView& camera = *variables.CameraView;
        ASSERT_FALSE(variables.StartsCut) << "opened whole";
        ASSERT_LE(camera.CameraSize(), camera.PictureMaxScale() + 1e-3f) << "with tiles that can be touched";
        Use(Magnet);
        Do("press BoostersView/MagnetUp");
        Do("wait 2");
        const Vector2 soft = SoftEdges();
        const Rect clear = Rect::Between(variables.ScreenRect.Min + soft, variables.ScreenRect.Max() - soft);
        const Rect tiles = Rect::Between(Vector2(-0.5f), Vector2(board.Columns - 0.5f, board.Rows - 0.5f));
        EXPECT_TRUE(
            RectangleExtensions::RectInsideRectangle(RectangleExtensions::AddRadiusTo(clear, Vector2(0.02f)), tiles))
            << "the whole board clear of the soft edges";
    }
}

// The boosters that draw out over the board leave no arrow of a board that fits below the row of icons of running
// offers under them, on a narrow window and a wide one, and the magnet shows all of it.
TEST_F(BoostersTest, ABoosterThatDrawsOutLeavesNoArrowUnderTheOffersAboveTheBoard) {
    // A board that fits below the row, once the camera stands where the booster takes it: no wider than the picture,
    // which on a wide window leaves few rows between the bars.
    constexpr int Width = 4;
    constexpr int Height = 7;
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    const Handle<OfferIngameWidget> icon = offers.AddOfferView({}, 1);
    const auto noneUnderTheOffers = [&](bool allInSight) {
        const Camera& camera = Container::Current()->Resolve<GameVariables>()->CameraView->PictureCamera();
        std::string under;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Vector2 corner = camera.WorldToScreenPoint({x - 0.5f, y + 0.5f});
                if (corner.y > offers.ScreenBandFoot() + 0.5f) under += Format(" {0},{1}", x, y);
                const Vector2 middle = camera.WorldToScreenPoint({x, y});
                if (allInSight && !Rect({0, 0}, Screen::Size()).Contains(middle))
                    under += Format(" {0},{1} out of sight", x, y);
            }
        }
        return under;
    };
    for (const Vector2Int size : {Vector2Int(750, 1000), Vector2Int(450, 974)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        List<std::string> rows = List<std::string>::Filled(Height, std::string(Width, '^'));
        // A row that neither booster clears, so that the level goes on.
        rows[Height - 1] = "><<<";
        Model().LevelProgress.Remove(Start->LevelId);
        Play(rows);
        Use(Magnet);
        Do("press BoostersView/MagnetUp");
        Do("wait 0.5");
        EXPECT_EQ(noneUnderTheOffers(true), "") << "the magnet";
        // The global hint is a timed level's.
        Start->GameplayType = LevelGameplayType::TimerMode;
        Model().LevelProgress.Remove(Start->LevelId);
        Play(rows);
        // The icons of the offers that a timed level sets running come in, and the view makes room for them.
        Do("wait 3");
        Use(GlobalHint);
        Do("wait 1.5");
        // Its view shows the whole board, as far from the offers' row as from the boosters' ground.
        const Camera& camera = Container::Current()->Resolve<GameVariables>()->CameraView->PictureCamera();
        const float cell = camera.WorldToScreenPoint({0, 1}).y - camera.WorldToScreenPoint({0, 0}).y;
        const float above = camera.WorldToScreenPoint({0, Height - 0.5f}).y - offers.ScreenBandFoot();
        const float below = scene->TryGetObject<GameplayGradientsView>()->ScreenBottomGround() -
                            camera.WorldToScreenPoint({0, -0.5f}).y;
        EXPECT_NEAR(above, below, 0.1f * cell) << "the global hint";
        Start->GameplayType = LevelGameplayType::Regular;
    }
    offers.RemoveOfferView(icon);
}

TEST_F(BoostersTest, AnArrowSmashedWhileItWaitsForTheMagnetDoesNotHoldUpTheWin) {
    ConfigOf(Magnet).MagnetUnlockDelay = 30;
    Play({"^", "^"});
    Use(Magnet);
    Do("press BoostersView/MagnetUp");
    Do("wait 1");
    Use(Hammer);
    Do("cell 0 0");
    Do("wait 4");
    EXPECT_EQ(Substate(), "LevelEndState");
}

// The arrows fly on well past the window's edge; from the pick of a side until the last lands, the magnet waits,
// greyed, and a tap on it shakes its head and says that it is ready again once its arrows have flown: it neither opens
// the shop nor takes the coins that its price asks.
TEST_F(BoostersTest, AMagnetTappedWhileItsArrowsStillFlyWaitsAndCostsNothing) {
    Configs().BoostersConfig->ProgressivePrices = {{Magnet, {40}}};
    Stock(Magnet) = 1;
    Model().Coins = 100;
    Play({"^^^", "^^^", "<v>"});
    const auto magnet = [] {
        return Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>()->TryGetBoosterView(
            Magnet);
    };
    Use(Magnet);
    Do("press BoostersView/MagnetUp");
    EXPECT_TRUE(Input().isProcessMagnetBooster()) << "the bar still slides back before the pull";
    EXPECT_TRUE(magnet()->IsWaiting()) << "the button comes home grey, never in colour for the slide";
    Do("wait 1");
    EXPECT_EQ(Covered(), ".../.../###");
    EXPECT_TRUE(magnet()->IsWaiting());
    Do("press BoosterButtonView/Magnet");
    Do("wait 0.7");
    const auto texts = Inspector::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), Localization::Translate(BoostersView::MagnetBusyTerm)), texts.end())
        << "the tap says nothing of why it waits";
    EXPECT_FALSE(Input().isProcessMagnetBoosterUi());
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Model().Coins, 100);
    EXPECT_EQ(Stock(Magnet), 0);

    Do("wait 4");
    EXPECT_FALSE(magnet()->IsWaiting()) << "ready once the last arrow has landed";
    Use(Magnet);
    EXPECT_TRUE(Input().isProcessMagnetBoosterUi());
    EXPECT_EQ(Model().Coins, 60);
}

// Armed, a booster crosses over the buttons fading away and its count goes; on its way home it passes under the ones
// coming back, which stay faint while it lies on them, and its count fades back in from the start of the slide, so
// that it is whole as it lands.
TEST_F(BoostersTest, AUsedBoosterGoesHomeUnderTheButtonsItPassesWithItsCountFadingInFromTheStart) {
    const struct {
        BoosterType Used;
        const char* Use;
    } uses[] = {{Magnet, "press BoostersView/MagnetUp"}, {Bomb, "cell 0 0"}};
    for (const auto& [used, use] : uses) {
        SCOPED_TRACE(ToString(used));
        Model().LevelProgress.Remove(Start->LevelId);
        Play({"^^", "<>"});
        const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
        const BoosterButtonView& home = *bar->TryGetBoosterView(used);
        const auto drawnOver = [&](BoosterType type) {
            return home.Self().SiblingIndex() > bar->TryGetBoosterView(type)->Self().SiblingIndex();
        };
        const auto count = [](const BoosterButtonView& button) {
            return button.Self().Find("Amount")->Get<CanvasGroup>()->Alpha;
        };
        const auto whole = [](const BoosterButtonView& button) {
            return button.Button->Self().Parent()->Get<CanvasGroup>()->Alpha;
        };
        Use(used);
        Do("wait 1");
        EXPECT_TRUE(drawnOver(Hint) && drawnOver(Hammer)) << "armed";
        EXPECT_EQ(count(home), 0) << "armed";
        const Vector2 armedAt = home.Self().AnchoredPosition();
        Do(use);
        // Frame by frame through the slide: how far its count has come while its button still lies on another, and
        // how firm a button that it covers a third of or more stands then.
        float countOnAnother = 0, firmestUnder = 0, lastCount = 0;
        bool everFainter = false, under = true;
        Driver().WaitUntil(
            [&] {
                if (home.Self().AnchoredPosition() == armedAt) return false;
                under = under && !drawnOver(Hint) && !drawnOver(Hammer);
                everFainter = everFainter || count(home) < lastCount;
                lastCount = count(home);
                for (const BoosterType other : {Hint, Hammer, Bomb, Magnet}) {
                    if (other == used) continue;
                    const BoosterButtonView& button = *bar->TryGetBoosterView(other);
                    const Rect over = ScreenSpace::RectOf(home.Self());
                    const Rect below = ScreenSpace::RectOf(button.Self());
                    if (!over.Overlaps(below)) continue;
                    countOnAnother = std::max(countOnAnother, count(home));
                    const float covered = std::min(over.Max().x, below.Max().x) - std::max(over.Min.x, below.Min.x);
                    if (covered >= below.Size.x / 3) firmestUnder = std::max(firmestUnder, whole(button));
                }
                return false;
            },
            0.6);
        EXPECT_TRUE(under) << "it went home over the buttons it passes";
        EXPECT_GT(countOnAnother, 0.2f) << "its count waited while its button still lay on another";
        EXPECT_FALSE(everFainter) << "its count faded back out on its way home";
        EXPECT_LE(firmestUnder, 0.5f) << "a button that it lay on stood more than half shown";
        // A used booster never stands home without its count, as if it had taken the last one.
        EXPECT_EQ(count(home), 1) << "as it lands";
        Do("wait 1");
        EXPECT_EQ(count(home), 1) << "home";
    }
}

// The magnet is taken only once its button is home, when its pull begins; the count that comes home with it is already
// the one that the pull leaves, and after the last one its price.
TEST_F(BoostersTest, AUsedMagnetComesHomeWithTheCountThatItsPullLeaves) {
    for (const int held : {2, 1}) {
        SCOPED_TRACE(held);
        Model().LevelProgress.Remove(Start->LevelId);
        Stock(Magnet) = held;
        Play({"^^", "<>"});
        const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
        const BoosterButtonView& magnet = *bar->TryGetBoosterView(Magnet);
        const auto shown = [&](const char* part) {
            return magnet.Self().Find(part)->GetInChildren<CanvasGroup>()->Alpha;
        };
        Use(Magnet);
        Do("press BoostersView/MagnetUp");
        std::set<std::string> counts;
        float price = 1;
        Driver().WaitUntil(
            [&] {
                if (shown("Amount") > 0) counts.insert(magnet.Self().Find("Amount")->GetInChildren<Label>()->Text());
                price = std::min(price, shown("Price"));
                return false;
            },
            1.5);
        ASSERT_EQ(Stock(Magnet), held - 1);
        if (held > 1) {
            EXPECT_EQ(counts, std::set<std::string>{ToString(held - 1)});
        } else {
            EXPECT_TRUE(counts.empty()) << *counts.begin();
            EXPECT_EQ(price, 1) << "its price showed from the start of its way home";
        }
    }
}

// The hammer is spent at the tap, as it leaves for home, and its button set up again then: its count waits until it
// is home too.
TEST_F(BoostersTest, TheHammersCountComesBackOnceItIsHome) {
    Stock(Hammer) = 3;
    Play({"><><"});
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    const auto count = [&] { return bar->TryGetBoosterView(Hammer)->Self().Find("Amount")->Get<CanvasGroup>()->Alpha; };
    Use(Hammer);
    Do("cell 0 0");
    ASSERT_EQ(Stock(Hammer), 2);
    Do("wait 0.1");
    EXPECT_EQ(count(), 0) << "on its way back";
    Do("wait 1.5");
    EXPECT_EQ(count(), 1) << "home";
}

TEST_F(BoostersTest, AFreezeStopsTheClockAndAGlobalHintRunsOut) {
    ConfigOf(Freeze).FreezeSeconds = 4;
    ConfigOf(GlobalHint).GlobalHintSeconds = 3;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play({"^^^^^^", "vvvvvv"});
    Level().ReplaceLevelTimer(60);
    Do("solve 1");
    Use(Freeze);
    const float frozenAt = Level().LevelTimer();
    Use(Freeze);
    Use(GlobalHint);
    Use(Hammer);
    EXPECT_EQ(Level().LevelTimer(), frozenAt);
    EXPECT_TRUE(Input().isGlobalHintActive());
    EXPECT_FALSE(Input().isProcessHammerBooster());
    EXPECT_TRUE(Boosters().TryGetButton(Hammer)->IsHeld()) << "the refused button reads as out of use";

    Do("wait 3");
    EXPECT_LT(Level().LevelTimer(), frozenAt);
    EXPECT_FALSE(Input().isGlobalHintActive());
    EXPECT_FALSE(Boosters().TryGetButton(Hammer)->IsHeld());
    EXPECT_EQ(Stock(Freeze), 2);
    EXPECT_EQ(Stock(GlobalHint), 2);
}

TEST_F(BoostersTest, PricesRiseWithinALevelUntilTheCoinsRunOut) {
    Configs().BoostersConfig->ProgressivePrices = {{Hammer, {10, 25}}};
    Stock(Hammer) = 0;
    Model().Coins = 70;
    Play({"><><><"});
    int x = 0;
    for (const int coinsLeft : {60, 35, 10}) {
        Use(Hammer);
        Do(Format("cell {0} 0", x++));
        EXPECT_EQ(Model().Coins, coinsLeft);
        Reenter();
    }
    Use(Hammer);
    EXPECT_EQ(Substate(), "BankState");
    EXPECT_EQ(Stock(Hammer), 0);
}

// A coin price follows the counter: grey while the coins shown there do not cover it, also while bought coins are still
// flying in, and green once they have landed. The coins on their way are the player's all the same: a tap then buys,
// and the counter, which shows what has landed less what was spent, never reads a debt.
TEST_F(BoostersTest, ABoostersPriceIsGreyUntilTheCoinsOnTheCounterCoverIt) {
    Configs().BoostersConfig->ProgressivePrices = {{Hammer, {10, 25}}};
    Stock(Hammer) = 0;
    Model().Coins = 0;
    Play({"><><"});
    const auto hammer = [] {
        return Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>()->TryGetBoosterView(
            Hammer);
    };
    EXPECT_FALSE(hammer()->IsPayable()) << "no coins";
    auto& coins = *Container::Current()->Resolve<CoinsController>();
    coins.UpdateReservedCoins(40);
    coins.AddCoins(40, "test");
    EXPECT_FALSE(hammer()->IsPayable()) << "the coins are still on their way";
    Use(Hammer);
    Do("cell 0 0");
    EXPECT_EQ(Substate(), "GameplayState") << "bought with the coins on their way, not sent back to the bank";
    EXPECT_EQ(Model().Coins, 30);
    EXPECT_EQ(coins.GetShownCoins(), 0);
    coins.UpdateReservedCoins(-40);
    EXPECT_EQ(coins.GetShownCoins(), 30);
    EXPECT_TRUE(hammer()->IsPayable()) << "landed, and they cover the next one's 25";

    Do("wait 1.5");
    Use(Hammer);
    Do("cell 1 0");
    EXPECT_EQ(Model().Coins, 5);
    EXPECT_FALSE(hammer()->IsPayable()) << "the next one costs 25 again";
}

TEST_F(BoostersTest, AProgressivePriceThatAPatchLeftEmptyKeepsTheConfiguredPrice) {
    Configs().BoostersConfig->ProgressivePrices = {{Hammer, {}}};
    ConfigOf(Hammer).Price = New<Coins>(40);
    Stock(Hammer) = 0;
    Model().Coins = 100;
    Play({"><"});
    Use(Hammer);
    EXPECT_EQ(Model().Coins, 60);
    EXPECT_TRUE(Input().isProcessHammerBooster());
}

TEST_F(BoostersTest, AShieldIsBoughtAheadAndSavesTheLastHeart) {
    Model().Coins = 1000;
    Play({"><"});
    ASSERT_FALSE(Level().isShieldDefenceActive());
    Use(LifeDefense);
    Use(LifeDefense);
    EXPECT_EQ(Stock(LifeDefense), 1);
    EXPECT_TRUE(Level().isShieldDefenceActive()) << "the hearts bar wears the shield bought";
    Level().ReplaceHeartsRemaining(1);
    Do("cell 0 0");
    EXPECT_EQ(Level().HeartsRemaining(), 1);
    EXPECT_EQ(Stock(LifeDefense), 0);
    EXPECT_FALSE(Level().isShieldDefenceActive());
}

// What the shield says, tapped or on the first heart lost while it is held, stands over the shield's button, pointing
// down at it, raised by the shield's own offset, as much higher than another booster's word as that offset is than
// theirs; in the words of each language. Over a board that fills the view down to the bar, it comes down as far as it
// must to stand off the arrows. Its other words, as the price of one bought, stand as any booster's, and come in as
// every message over the level does.
TEST_F(BoostersTest, TheShieldsWordStandsOverItsButtonRaisedByItsOffset) {
    List<std::string> rows;
    for (int row = 0; row < 14; ++row) rows.Add("<<<<<<>>>>>>");
    const List<std::string> small = List<std::string>::Filled(6, "<<<<<<>>>>>>");
    const List<std::string> full = List<std::string>::Filled(30, "<<<<<<>>>>>>");
    const auto window = [] {
        return Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<FloatingTextWindow>();
    };
    const BoosterConfigData& shield = ConfigOf(LifeDefense);
    ASSERT_GT(shield.LifeDefenseHintTextOffsetY, BoostersController::TextOffsetY) << "the shipped offset";
    for (const auto& [language, board] :
         {std::pair("English", small), std::pair("German", small), std::pair("English", rows),
          std::pair("German", rows), std::pair("English", full), std::pair("German", full)}) {
        SCOPED_TRACE(testing::Message() << language << ", " << board.Count() << " rows");
        Localization::SetLanguage(language);
        Stock(LifeDefense) = 2;
        Model().LevelProgress.Remove(Start->LevelId);
        Play(board);
        for (const bool tapped : {true, false}) {
            SCOPED_TRACE(tapped ? "tapped" : "on a heart lost");
            if (tapped) {
                Use(LifeDefense);
            } else {
                Do("cell 1 0");
            }
            Driver().Wait(0.3);
            ASSERT_TRUE(window() && window()->Self().ChildCount() > 0);
            const Node& tip = *window()->Self().Children().Last();
            ASSERT_EQ(tip.GetInChildren<Label>()->Text(), Localization::Translate(BoostersView::LifeDefenseTerm));
            const Node& control = Boosters().TryGetButton(LifeDefense)->Self();
            const Rect button = TipRoom::OnScreen(control);
            const Rect tail = TipRoom::OnScreen(*tip.Find("Tail"));
            const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
            const Camera& camera = scene->TryGetObject<MetaCameraView>()->PictureCamera();
            const auto viewportY = [&](float offset) {
                return camera.WorldToViewportPoint(control.Position() + Vector2(0, offset)).y;
            };
            const float raise =
                viewportY(shield.LifeDefenseHintTextOffsetY) - viewportY(BoostersController::TextOffsetY);
            EXPECT_GT(raise, 0.005f);
            EXPECT_TRUE(tail.Center().x > button.Min.x && tail.Center().x < button.Max().x) << "pointing at it";
            // Its tail ends a small gap over the count's badge, which stands out above the button's top, raised by
            // that much more where that stands off the arrows; else no higher than off them, and on them only as low
            // as another booster's word.
            const std::optional<TipArea> area = TipRoom::Current();
            ASSERT_TRUE(area);
            const Rect plate = TipRoom::OnScreen(tip);
            const bool onArrows =
                std::ranges::any_of(area->Arrows, [&](const Rect& cell) { return cell.Overlaps(plate); });
            const float badge = TipRoom::OnScreen(Boosters().TryGetButton(LifeDefense)->CountBadge()).Max().y;
            ASSERT_GT(badge, button.Max().y) << "the badge stands out";
            const float top = badge;
            EXPECT_GT(tail.Min.y, top) << "over the badges, not on them";
            EXPECT_LT(tail.Min.y, top + (onArrows ? 0 : raise) + 0.02f);
            if (board.Count() == small.Count()) EXPECT_GT(tail.Min.y, top + raise);
            if (board.Count() == full.Count()) EXPECT_LT(tail.Min.y, top + raise) << "come down";
            Driver().Wait(2);
        }
    }
    Localization::SetLanguage("English");

    Stock(LifeDefense) = 0;
    Model().Coins = 1000;
    Model().LevelProgress.Remove(Start->LevelId);
    Play(rows);
    Do("press BoosterButtonView/" + ToString(LifeDefense));
    Driver().Wait(0.3);
    ASSERT_LT(Model().Coins, 1000) << "bought";
    ASSERT_TRUE(window() && window()->Self().ChildCount() > 0);
    const Node& price = *window()->Self().Children().Last();
    ASSERT_TRUE(price.GetInChildren<Label>()->Text().starts_with("-")) << price.GetInChildren<Label>()->Text();
    EXPECT_LT(price.Get<CanvasGroup>()->Alpha, 0.9f) << "coming in as a message does";
    const Rect button = TipRoom::OnScreen(Boosters().TryGetButton(LifeDefense)->Self());
    const Rect tail = TipRoom::OnScreen(*price.Find("Tail"));
    EXPECT_GT(tail.Min.y, button.Max().y);
    EXPECT_LT(tail.Min.y, button.Max().y + 0.02f) << "as low as any booster's price";
}

// The board, the magnet's sides and the cancel take no tap while an armed booster's button slides in, so what asks for
// that tap stays faint until the button has landed: a tap lifted before then goes nowhere, and it was begun while the
// words or the cancel button still stood faint; a tap begun once the button is home is taken.
TEST_F(BoostersTest, AnArmedBoostersWordsStayFaintWhileItsTapWouldGoNowhere) {
    constexpr float Faint = 0.25f;
    // The frame after its touch in which the driver's tap is lifted.
    constexpr int LiftFrame = 3;
    using Slide = TweenersMatcher;
    const auto bar = [] { return Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>(); };
    const auto shown = [](const Node& node) { return CanvasWalk::GroupAlpha(node) * CanvasWalk::AlphaAbove(node); };
    const auto words = [&] {
        float alpha = shown(bar()->MagnetQuestion->Self());
        for (const Node* child : bar()->ButtonRow->Children()) {
            if (child->Name == "Instruction") alpha = std::max(alpha, shown(child->GetInChildren<Label>()->Self()));
        }
        return alpha;
    };
    const auto cancel = [&]() -> const Node& { return *bar()->ButtonRow->Find("Cancel"); };
    const auto tapCell = [this] {
        const Json cell = Do("board")["cells"][0];
        Do(Format("tap {0} {1}", cell["px"].dump(), cell["py"].dump()));
    };
    const auto tapSide = [&] {
        Driver().Tap(ScreenSpace::RectOf(bar()->MagnetButton(MagnetSide::Up)->Self()).Center());
    };
    const struct {
        BoosterType Used;
        const char* Tapped;
        Matcher<TweenersEntity> Sliding;
        std::function<float()> Asking;
        std::function<void()> Tap;
        std::function<bool()> Taken;
    } cases[] = {
        {Hammer, "an arrow", Slide::HammerUiAnimationInProcess, words, tapCell,
         [&] { return !Input().isProcessHammerBooster(); }},
        {Bomb, "an arrow", Slide::BombUiAnimationInProcess, words, tapCell,
         [&] { return !Input().isProcessBombBooster(); }},
        {Magnet, "a side", Slide::MagnetUiAnimationInProcess, words, tapSide,
         [&] { return !Input().isProcessMagnetBoosterUi(); }},
        {Hammer, "the cancel", Slide::HammerUiAnimationInProcess, [&] { return shown(cancel()); },
         [&] { Driver().Tap(ScreenSpace::RectOf(cancel()).Center()); },
         [&] { return !Input().isProcessHammerBooster(); }},
    };
    const auto arm = [this](BoosterType used) {
        Model().LevelProgress.Remove(Start->LevelId);
        Stock(used) = 3;
        Play({"^^", "<>"});
        Do("press BoosterButtonView/" + ToString(used));
    };
    for (const auto& [used, tapped, sliding, asking, tap, taken] : cases) {
        SCOPED_TRACE(Format("{0} on {1}", ToString(used), tapped));
        arm(used);
        int landing = 0;
        while (!Container::Current()->Resolve<TweenersContext>()->GetGroup(sliding).IsEmpty() && landing < 60) {
            Driver().RunFrames(1);
            ++landing;
        }
        ASSERT_GT(landing, 10) << "the button did not slide";
        for (int frames = 0; frames <= landing; ++frames) {
            arm(used);
            Driver().RunFrames(frames);
            const float alpha = asking();
            tap();
            if (frames + LiftFrame < landing) {
                EXPECT_FALSE(taken()) << frames << " frames after the press";
                EXPECT_LT(alpha, Faint) << "a tap begun " << frames << " frames after the press went nowhere";
            }
            if (frames >= landing) EXPECT_TRUE(taken()) << "a tap begun once the button was home";
        }
    }
}

// Armed, each booster's card stands between its button and the cancel button, with the same gaps as every other's.
TEST_F(BoostersTest, AnArmedBoostersCardKeepsTheSameGapsFromItsButtonAndTheCancel) {
    Play({"><><><"});
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    std::optional<std::pair<float, float>> gaps;
    for (const BoosterType type : {Hammer, Bomb, Magnet}) {
        SCOPED_TRACE(ToString(type));
        Use(type);
        Do("wait 1");
        const auto shown = bar->ButtonRow->Children().Where([](const Node* child) {
            const Handle<CanvasGroup> group = child->Get<CanvasGroup>();
            const bool isCard = child->Name == "Instruction" || child->Name == "MagnetPanel";
            return isCard && group && group->Alpha == 1;
        });
        ASSERT_EQ(shown.Count(), 1);
        const Rect card = ScreenSpace::RectOf(type == Magnet ? *bar->MagnetRectRt : shown[0]->Child(0));
        const Rect button = ScreenSpace::RectOf(bar->TryGetBoosterView(type)->Self());
        const Rect cancel = ScreenSpace::RectOf(*bar->ButtonRow->Find("Cancel"));
        const std::pair<float, float> kept{card.Min.x - button.Max().x, cancel.Min.x - card.Max().x};
        EXPECT_GT(kept.first, 8) << "the card touches the button";
        EXPECT_GT(kept.second, 8) << "the card touches the cancel button";
        if (gaps) {
            EXPECT_NEAR(kept.first, gaps->first, 1);
            EXPECT_NEAR(kept.second, gaps->second, 1);
        }
        gaps = kept;
        Do("press BoostersView/Cancel");
        Do("wait 1");
    }
}

// Through arming and cancelling, the card that fades in or out over the row lies over the button sliding past it and
// over the buttons fading there, so that no button ever hides the card's words.
TEST_F(BoostersTest, AnArmedBoostersCardLiesOverTheButtonsAsItsButtonSlides) {
    Play({"><><><"});
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    const Node& row = *bar->ButtonRow;
    // Where in the row's drawing a node comes: the place of the row's child that holds it.
    const auto drawnAt = [&row](const Node& node) {
        const Node* at = &node;
        while (at->Parent().Get() != &row) at = at->Parent().Get();
        return at->SiblingIndex();
    };
    constexpr BoosterType AllBoosters[] = {Hint, Hammer, Magnet, Bomb, GlobalHint, LifeDefense, Freeze};
    for (const BoosterType type : {Hammer, Bomb, Magnet}) {
        SCOPED_TRACE(ToString(type));
        int frames = 0, over = 0;
        const auto lookAtFrame = [&] {
            for (const Node* child : row.Children()) {
                const Handle<CanvasGroup> group = child->Get<CanvasGroup>();
                const bool isCard = child->Name == "Instruction" || child->Name == "MagnetPanel";
                if (!isCard || !group || group->Alpha <= 0) continue;
                ++frames;
                over += std::ranges::all_of(AllBoosters, [&](BoosterType each) {
                    const Handle<BoosterButtonView> button = bar->TryGetBoosterView(each);
                    return !button || drawnAt(button->Self()) < child->SiblingIndex();
                });
            }
            return false;
        };
        Use(type);
        Driver().WaitUntil(lookAtFrame, 0.6);
        Do("press BoostersView/Cancel");
        Driver().WaitUntil(lookAtFrame, 0.6);
        EXPECT_GT(frames, 10);
        EXPECT_EQ(over, frames);
    }
}

// The hammer's and the bomb's words speak at one size in every language, the one that the longer of them fits at:
// German's bomb, whose words run longest, sets it below the hints' full size for both.
TEST_F(BoostersTest, TheHammersAndTheBombsWordsShareOneSizeInEveryLanguage) {
    Play({"><><><"});
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>();
    List<const Label*> hints;
    for (const Node* child : bar->ButtonRow->Children()) {
        if (child->Name == "Instruction") hints.Add(child->Child(0).GetInChildren<Label>().Get());
    }
    ASSERT_EQ(hints.Count(), 2);
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Do("wait 0.1");
        for (const Label* hint : hints) EXPECT_TRUE(hint->FitsItsRect()) << hint->Text();
        EXPECT_FLOAT_EQ(hints[0]->FittedFontSize(), hints[1]->FittedFontSize());
        if (language == "de") EXPECT_LT(hints[0]->FittedFontSize(), Theme::Strong.Size);
        if (language == "en") EXPECT_FLOAT_EQ(hints[0]->FittedFontSize(), Theme::Strong.Size);
    }
}

// On a board cut at its foot, the carets there keep off the armed magnet's card, which reaches up to the ground's end,
// by a gap: they stand on the last row's rim, or beside the card.
TEST_F(BoostersTest, TheCaretsAtTheBoardsFootKeepOffTheArmedMagnetsCard) {
    Play(List<std::string>::Filled(30, "<><><><><><><><><>"));
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const auto bar = scene->TryGetObject<BoostersView>();
    Use(Magnet);
    Do("wait 2");
    const Rect card = ScreenSpace::RectOf(*bar->MagnetRectRt);
    const Handle<Node> row = scene->TryGetObject<GameplayGradientsView>()->Self().Find("BottomMarks");
    ASSERT_TRUE(row && row->ActiveInHierarchy()) << "the board goes on past its foot";
    int marks = 0;
    for (const Node* mark : row->Children()) {
        if (!mark->ActiveSelf()) continue;
        ++marks;
        const Rect caret = ScreenSpace::RectOf(*mark);
        const bool beside = caret.Max().x < card.Min.x || caret.Min.x > card.Max().x;
        EXPECT_TRUE(beside || caret.Min.y > card.Max().y + 2) << "the caret touches the card";
    }
    EXPECT_GT(marks, 0);
}

// A booster bought with coins says what it cost over its button, and says it while the booster arms: the hammer, the
// bomb and the magnet move out of the row as they arm, and their price goes only with the bar.
TEST_F(BoostersTest, ABoughtBoostersPriceStaysWhileItArms) {
    for (const BoosterType type : {Hammer, Bomb, Magnet}) {
        SCOPED_TRACE(ToString(type));
        Stock(type) = 0;
        Model().Coins = 1000;
        Play({"><><><"});
        const std::string paid = Format("-{0}", Boosters().GetBoosterPrice(type)->Amount());
        Do("press BoosterButtonView/" + ToString(type));
        EXPECT_LT(Model().Coins, 1000) << "bought";
        Driver().Wait(0.5);
        EXPECT_TRUE(Shows(paid)) << "its price went as it armed";
        Driver().Wait(2);
        EXPECT_FALSE(Shows(paid));
    }
}

// The shield keeps only the last heart. A wrong move that costs a heart while the player holds one says so at the
// shield, once a level, and none says it without a shield, nor where wrong moves cost no heart.
TEST_F(BoostersTest, AHeartLostWhileAShieldIsHeldIsExplainedOnceALevel) {
    const std::string explained = Localization::Translate(BoostersView::LifeDefenseTerm);
    const auto says = [&] {
        bool shown = false;
        Driver().WaitUntil(
            [&] {
                const auto texts = Inspector::VisibleTexts();
                shown = shown || std::find(texts.begin(), texts.end(), explained) != texts.end();
                return shown;
            },
            1);
        return shown;
    };
    for (const int shields : {1, 0}) {
        SCOPED_TRACE(testing::Message() << shields << " shields");
        Stock(LifeDefense) = shields;
        Model().LevelProgress.Remove(Start->LevelId);
        Play({"><", "><"});
        const int hearts = Level().HeartsRemaining();
        ASSERT_GT(hearts, 2);
        Do("cell 0 0");
        EXPECT_EQ(Level().HeartsRemaining(), hearts - 1) << "the shield keeps only the last heart";
        EXPECT_EQ(says(), shields > 0);
        Driver().Wait(3);
        Do("cell 0 1");
        EXPECT_FALSE(says()) << "once a level";
    }

    Stock(LifeDefense) = 1;
    Model().LevelProgress.Remove(Start->LevelId);
    Play({"><", "><"});
    Level().isInfiniteHearts(true);
    const int hearts = Level().HeartsRemaining();
    Do("cell 0 0");
    EXPECT_EQ(Level().HeartsRemaining(), hearts);
    EXPECT_FALSE(says()) << "with endless hearts";
}

TEST_F(BoostersTest, AnAdPriceTakesATicketFirstAndPaysOnlyForAWatchedAd) {
    ConfigOf(Hammer).Price = New<AdPrice>();
    Model().Tickets = 1;
    Play({"><"});
    const struct {
        const char* Ads;
        int Granted;
    } taps[] = {{"ads fail", 1}, {"ads skip", 0}, {"ads reward", 1}};
    for (const auto& tap : taps) {
        Stock(Hammer) = 0;
        Do(tap.Ads);
        Use(Hammer);
        Do("wait 8");
        EXPECT_EQ(Stock(Hammer), tap.Granted) << tap.Ads;
        EXPECT_EQ(Model().Tickets, 0);
        EXPECT_FALSE(Input().isProcessHammerBooster());
    }
}

// As shipped, a timed level's global hint is paid for by an ad: once the player holds none, a tap spends a ticket while
// there are tickets and otherwise shows an ad. Its plate stands muted while no ad can be shown and brightens by itself
// once one can, with no tap to ask again.
TEST_F(BoostersTest, ATimedLevelsGlobalHintIsPaidForByATicketOrAnAdThatItsPlateWaitsFor) {
    ConfigOf(GlobalHint).GlobalHintSeconds = 1;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Stock(GlobalHint) = 0;
    Model().Tickets = 1;
    Play({"^^^^", "vvvv"});
    const int pack = ConfigOf(GlobalHint).AddForCurrencyAmount;
    ASSERT_GT(pack, 0);
    const auto& button =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BoostersView>()->TryGetBoosterView(
            GlobalHint);

    Use(GlobalHint);
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_EQ(Stock(GlobalHint), pack);
    EXPECT_FALSE(Input().isGlobalHintActive()) << "the tap that pays uses none";
    for (int used = 0; used < pack; ++used) {
        Use(GlobalHint);
        Do("wait 1");
    }
    ASSERT_EQ(Stock(GlobalHint), 0);

    Do("network off");
    Use(GlobalHint);
    Do("wait 4");
    EXPECT_EQ(Stock(GlobalHint), 0);
    EXPECT_FALSE(button.IsAdReady());
    Do("network on");
    ASSERT_TRUE(Driver().WaitUntil([&] { return button.IsAdReady(); }, 5)) << "the plate looks again each second";

    Use(GlobalHint);
    Do("wait 4");
    EXPECT_EQ(Stock(GlobalHint), pack);
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_FALSE(Input().isGlobalHintActive());
}

TEST_F(BoostersTest, ABoosterThatAPatchLeftOutOfTheListHasNoDataAndTheLevelStillPlays) {
    Configs().BoostersConfig->BoostersData.Resize(static_cast<int>(LifeDefense));
    const BoosterConfigData& shield = Configs().BoostersConfig->DataOf(LifeDefense);
    EXPECT_EQ(shield.StartAmount, 0);
    EXPECT_FALSE(shield.Price);
    EXPECT_FALSE(shield.HasTutorial);
    Play({"><^"});
    Use(Hint);
    EXPECT_EQ(Input().LastHintPosition(), Vector2Int(2, 0));
    Level().ReplaceHeartsRemaining(1);
    Do("cell 0 0");
    EXPECT_EQ(Level().HeartsRemaining(), 0) << "no shield saves the last heart";
}

TEST_F(BoostersTest, ALockedBoosterTellsWhenItUnlocks) {
    Model().NonRestartCompleteCount = 0;
    Play({"><"});
    EXPECT_TRUE(Boosters().TryGetButton(Hammer)->IsLocked()) << "its tutorial is behind the player, its level is not";
    Use(Hammer);
    EXPECT_TRUE(Shows("to unlock"));
    EXPECT_FALSE(Input().isProcessHammerBooster());
}

TEST_F(BoostersTest, AFlyingRewardReleasesAllThatItHeldBack) {
    Play({"><"});
    const Promise<> flight = Boosters().AnimateBooster(New<BoosterCurrency>(Bomb, 50), {200, 600}, false);
    EXPECT_EQ(BoosterUtils::Reserved(Bomb), 50);
    Do("wait 1");
    EXPECT_TRUE(flight.IsResolved());
    EXPECT_EQ(BoosterUtils::Reserved(Bomb), 0);
}

// A hint frames a view of its own size around its arrow, kept to the picture and resting there as any view of the
// board does: a camera that stands so already only blinks the arrow and keeps input; otherwise the camera glides and
// zooms there, the arrow in view between the bars, and nothing moves the view on once the hint is over.
TEST_F(BoostersTest, AHintFramesAViewOfItsSizeAroundItsArrow) {
    const struct {
        const char* Name;
        std::string Level;
        List<std::string> Rows;
    } boards[] = {
        {"a small board, whole at the hint's size", "level_cat_face", {}},
        {"a board shown whole farther out", "",
         [] {
             List<std::string> rows = List<std::string>::Filled(12, "><><><><<");
             rows[0][8] = '^';
             return rows;
         }()},
        {"a big board", "level_sloth", {}},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.Name);
        const std::function<void()> check = [&] {
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            MetaCameraView& camera = *variables.CameraView;
            Do("wait 1");
            const Vector2 before = camera.PictureCameraTransform().Position();
            const float size = camera.CameraSize();
            Stock(Hint) = 3;
            Use(Hint);
            const Vector2Int hinted = Input().LastHintPosition();
            const auto arrow = Container::Current()->Resolve<LevelImageContext>()->GetEntityWithGridPosition(hinted);
            const Vector2 at = arrow->LevelArrowView()->Self().Position();
            const bool zooms = std::abs(size - 7.75f) > 0.3f;
            CameraPlacement framed = CameraExtensions::GetCameraPos(variables, 7.75f, at);
            if (!zooms) framed.Size = size;
            framed = HoldingSide([&] { return CameraRules::FramedAbout(variables, framed, hinted); });
            const bool moves = Length(framed.Position - before) > (zooms ? 1e-3f : 0.5f);
            EXPECT_EQ(Input().isHintBoosterIsAnimating(), zooms || moves);
            ASSERT_TRUE(Driver().WaitUntil([] { return !Input().isHintBoosterIsAnimating(); }, 3));
            EXPECT_TRUE(Input().isInputAvailable());
            EXPECT_NEAR(camera.CameraSize(), zooms ? framed.Size : size, 1e-3f);
            const Vector2 after = camera.PictureCameraTransform().Position();
            EXPECT_LT(Length(after - (moves ? framed.Position : before)), 1e-3f);
            const Rect shown = variables.ScreenRect;
            EXPECT_TRUE(shown.Contains(Vector2(hinted) - 0.5f) && shown.Contains(Vector2(hinted) + 0.5f))
                << "the arrow shows between the bars";
            Do("wait 1");
            EXPECT_EQ(Vector2(camera.PictureCameraTransform().Position()), after) << "the view moved on";
        };
        board.Level.empty() ? PlayOnEachWindow(board.Rows, check) : PlayOnEachWindow(board.Level, check);
    }
}

// A hint that zooms from a view a little farther out than its own ends where its glide and zoom leave it, however short
// the way there: the view rests there at the hint's size, and nothing moves it on once the hint is over.
TEST_F(BoostersTest, AHintThatZoomsLeavesTheViewAtRest) {
    PlayOnEachWindow("level_peach", [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        MetaCameraView& camera = *variables.CameraView;
        const Rect board = CameraRules::Board(variables);
        std::string movedOn;
        for (const float across : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
            for (const float up : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
                camera.SetCameraSize(8.2f);
                camera.PictureCameraTransform().SetPosition(board.Min + Vector2(across, up) * board.Size);
                Do("wait 1.5");
                Stock(Hint) = 3;
                Use(Hint);
                ASSERT_TRUE(Driver().WaitUntil([] { return !Input().isHintBoosterIsAnimating(); }, 3));
                const Vector2 ended = camera.PictureCameraTransform().Position();
                Do("wait 1.5");
                if (Length(Vector2(camera.PictureCameraTransform().Position()) - ended) > 0.02f)
                    movedOn += Format(" {0},{1}", across, up);
            }
        }
        EXPECT_EQ(movedOn, "") << "the view moved on after the hint, from a view that far across and up the board";
    });
}

// On a big board, wherever the hinted arrow stands, the hint's view of its own size rests with the arrow clear of the
// soft edges and the tiles around it between the bars, and no view of that size that rests holding the arrow so cuts
// the board both at its ends and at its sides plainly nearer the lines between two rows and two columns: no row is
// left half under a bar, nor a sliver of a column at a side, where the size lets the view rest on whole ones. So on
// the daily picture, the peach and the travel ship, on a phone's window, a 3:4 one and a taller phone's.
TEST_F(BoostersTest, AHintOnABigBoardRestsWithItsEdgesCutAsNearTheLinesAsItsSizeAllows) {
    const auto check = [&] {
        const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
        const float aspect = Screen::Size().x / Screen::Size().y;
        const float clear = 1 - variables.SafeAreaTop - variables.SafeAreaBottom;
        const auto shownAt = [&](CameraPlacement view) {
            const Vector2 middle =
                view.Position - Vector2(0, view.Size * (variables.SafeAreaTop - variables.SafeAreaBottom));
            return RectangleExtensions::RectCenterDim(middle, 2 * view.Size * Vector2(aspect, clear));
        };
        const auto inside = [](const Rect& room, Vector2Int cell) {
            return RectangleExtensions::RectInsideRectangle(RectangleExtensions::AddRadiusTo(room, Vector2(0.01f)),
                                                            Rect::Between(Vector2(cell) - 0.5f, Vector2(cell) + 0.5f));
        };
        const auto holds = [&](CameraPlacement view, Vector2Int cell) {
            return inside(RectangleExtensions::AddRadiusTo(shownAt(view), -CameraRules::SoftEdges(view.Size)), cell);
        };
        std::set<std::pair<int, int>> tiles;
        for (const short index : Data->CellIndices) tiles.emplace(index % Data->Width, index / Data->Width);
        std::string lost;
        std::string bettered;
        for (const auto& [x, y] : tiles) {
            const Vector2Int cell(x, y);
            const CameraPlacement onArrow = CameraExtensions::GetCameraPos(variables, 7.75f, Vector2(cell));
            const CameraPlacement framed =
                HoldingSide([&] { return CameraRules::FramedAbout(variables, onArrow, cell); });
            const std::string name = Format(" {0},{1}", x, y);
            EXPECT_EQ(framed.Size, onArrow.Size) << name;
            EXPECT_LT(
                Length(HoldingSide([&] { return CameraRules::AtRest(variables, framed); }).Position - framed.Position),
                0.01f)
                << name;
            bool around = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (tiles.contains({x + dx, y + dy})) around &= inside(shownAt(framed), cell + Vector2Int(dx, dy));
                }
            }
            if (!holds(framed, cell) || !around) lost += name;
            const float ends = CameraRules::EndsOffLines(variables, framed);
            const float sides = CameraRules::SidesOffLines(variables, framed);
            constexpr float Plainly = 0.05f;
            bool better = false;
            for (float across = -2; across <= 2 && !better; across += 0.1f) {
                for (float up = -1.5f; up <= 1.5f && !better; up += 0.1f) {
                    const CameraPlacement view = HoldingSide([&] {
                        return CameraRules::AtRest(variables, {onArrow.Position + Vector2(across, up), onArrow.Size});
                    });
                    better = holds(view, cell) && CameraRules::EndsOffLines(variables, view) < ends - Plainly &&
                             CameraRules::SidesOffLines(variables, view) < sides - Plainly;
                }
            }
            if (better) bettered += name;
        }
        EXPECT_EQ(lost, "") << "the arrow or a tile beside it out of the clear view";
        EXPECT_EQ(bettered, "") << "a view that cuts the board nearer its lines";
    };
    for (const std::string& level : List<std::string>{DailyLevel("flat/saxophone"), "level_peach", "level_ship"}) {
        SCOPED_TRACE(level);
        PlayOnEachWindow(level, check, {Vector2Int(450, 1100)});
    }
}

// On an ordinary board that the bars leave room for top to bottom, what the global hint or a wrong tap does to the
// camera leaves every row of tiles in view clear of the bars and the offers' row, and loses none of the columns that
// showed before, unless it stands as close as play's farthest zoom, where the tiles can be touched; the global hint's
// wider view comes back to the player's own once it has run out.
TEST_F(BoostersTest, WhatMovesTheCameraOnAnOrdinaryBoardKeepsItsRowsClearAndItsColumnsInView) {
    constexpr int Width = 10;
    constexpr int Height = 8;
    List<std::string> rows = List<std::string>::Filled(Height, "><><><><><");
    const struct {
        const char* Name;
        Vector2Int Free;
        std::optional<BoosterType> Booster;  // none for a wrong tap
        bool DrawnIn;
    } moves[] = {{"the global hint", {0, 4}, GlobalHint, false},
                 {"the global hint drawn in", {0, 4}, GlobalHint, true},
                 {"a wrong tap", {0, 4}, std::nullopt, false}};
    const auto inView = [](const Rect& shown, int axis) {
        List<int> lines;
        for (int line = 0; line < (axis == 0 ? Width : Height); ++line) {
            if (shown.Min[axis] <= line - 0.49f && line + 0.49f <= shown.Max()[axis]) lines.Add(line);
        }
        return lines;
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.Name);
        List<std::string> board = rows;
        board[Height - 1 - move.Free.y][move.Free.x] = move.Free.x == 0 ? '<' : '^';
        // A move in the middle of the top row, so that play opens on the board's middle.
        board[0][Width / 2] = '^';
        ConfigOf(GlobalHint).GlobalHintSeconds = 3;
        Start->GameplayType = move.Booster == GlobalHint ? LevelGameplayType::TimerMode : LevelGameplayType::Regular;
        PlayOnEachWindow(board, [&] {
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            MetaCameraView& camera = *variables.CameraView;
            if (move.DrawnIn) {
                Driver().Wheel(Screen::Size() / 2.0f, 20);
                Do("wait 1");
            }
            const Rect start = variables.ScreenRect;
            const float startSize = camera.CameraSize();
            if (!move.Booster) {
                // A blocked arrow in the middle of the board, where it shows.
                const int fails = Progress().Fails;
                const auto board = Do("board");
                for (const auto& cell : board["cells"]) {
                    if (cell["x"] == 4 && cell["y"] == 4)
                        Do(Format("tap {0} {1}", cell["px"].dump(), cell["py"].dump()));
                }
                ASSERT_EQ(Progress().Fails, fails + 1) << "a wrong tap";
                Do("wait 1");
            } else {
                Stock(*move.Booster) = 3;
                Use(*move.Booster);
                ASSERT_EQ(Stock(*move.Booster), 2);
                Do("wait 1.5");
            }
            const Rect shown = variables.ScreenRect;
            for (int y = 0; y < Height; ++y) {
                const bool overlaps = shown.Min.y < y + 0.45f && y - 0.45f < shown.Max().y;
                const bool clear = shown.Min.y <= y - 0.45f && y + 0.45f <= shown.Max().y;
                EXPECT_TRUE(!overlaps || clear) << "row " << y << " under a bar";
            }
            for (const int y : inView(start, 1))
                EXPECT_TRUE(inView(shown, 1).Contains(y)) << "row " << y << " went out of view";
            if (camera.CameraSize() < camera.PictureMaxScale() - 0.01f) {
                for (const int x : inView(start, 0))
                    EXPECT_TRUE(inView(shown, 0).Contains(x)) << "column " << x << " went out of view";
            }
            if (move.Booster != GlobalHint) return;
            Do("wait 3.5");
            ASSERT_FALSE(Input().isGlobalHintActive());
            EXPECT_NEAR(camera.CameraSize(), startSize, 0.01f) << "back to the player's view";
            EXPECT_NEAR(variables.ScreenRect.Center().x, start.Center().x, 0.05f) << "back to the player's view";
            EXPECT_NEAR(variables.ScreenRect.Center().y, start.Center().y, 0.05f) << "back to the player's view";
        });
    }
    Start->GameplayType = LevelGameplayType::Regular;
}

// The global hint draws out from the side that the magnet showed and back: the view comes home to that side, and
// stays there, rather than coming to rest on the board's middle with the columns at both sides cut.
TEST_F(BoostersTest, TheMagnetsSideStaysShownAfterTheGlobalHint) {
    Configs().QuickSolveConfig->IsEnabled = false;
    ConfigOf(GlobalHint).GlobalHintSeconds = 3;
    Start->GameplayType = LevelGameplayType::TimerMode;
    for (const char* button : {"MagnetLeft", "MagnetRight"}) {
        SCOPED_TRACE(button);
        PlayOnEachWindow("level_shortcake", [&] {
            const GameVariables& variables = *Container::Current()->Resolve<GameVariables>();
            const MetaCameraView& camera = *variables.CameraView;
            Stock(Magnet) = 3;
            Use(Magnet);
            Do(std::string("press BoostersView/") + button);
            Do("wait 4");
            const EdgeTiles before = EdgeTilesCut(*Data);
            const Vector2 at = camera.PictureCameraTransform().Position();
            Stock(GlobalHint) = 3;
            Use(GlobalHint);
            Do("wait 7");
            ASSERT_FALSE(Input().isGlobalHintActive());
            EXPECT_LE(Length(camera.PictureCameraTransform().Position() - at), 0.02f)
                << "back where the magnet left it";
            EXPECT_TRUE(variables.HoldsSide);
            const EdgeTiles after = EdgeTilesCut(*Data);
            EXPECT_EQ(bool(after.Left), bool(before.Left));
            EXPECT_EQ(bool(after.Right), bool(before.Right));
        });
    }
    Start->GameplayType = LevelGameplayType::Regular;
}
