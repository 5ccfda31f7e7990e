#include <gmock/gmock.h>

#include "engine/assets/asset_files.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "levels/lines/lines_levels_table.h"
#include "levels/rectangle_extensions.h"
#include "states/lines/lines_hint_booster_controller.h"
#include "support/engine_test.h"

using namespace Code;

namespace {

std::array<int, 4> BytesOf(Color color) {
    const std::uint32_t packed = color.Pack();
    return {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
            static_cast<int>(packed >> 16 & 0xFF), static_cast<int>(packed >> 24)};
}

/// A 3 x 3 board of two arrows of two cells each, tail first, with their head directions.
Ref<FatArrowsContext> TwoArrows(List<vec2int> positions, List<std::uint8_t> heads) {
    const Ref<FatArrowsContext> made = New<FatArrowsContext>();
    FatArrowsContext& context = *made;
    context.FatArrowsConfig = New<FatArrowsConfig>();
    context.LevelProgress = New<LinesLevelProgress>();
    const auto data = New<Lines::LinesGameplayData>();
    data->LevelWidth = data->LevelHeight = 3;
    data->ArrowCount = 2;
    data->HeadDirections = std::move(heads);
    data->ArrowLengths = {2, 2};
    data->ElementOffsets = {0, 2};
    data->Positions = std::move(positions);
    context.GameplayData = data;
    context.Entities.resize(2);
    context.ArrowIndicesOnGrid.assign(9, -1);
    for (int arrow = 0; arrow < 2; ++arrow) {
        FatArrowEntity& entity = context.Entities[arrow];
        entity.ArrowIndex = arrow;
        entity.Direction = static_cast<ArrowDirection>(data->HeadDirections[arrow]);
        const std::span<const vec2int> cells = context.Cells(arrow);
        entity.HeadPosition = {cells.back().x, cells.back().y};
        for (const vec2int cell : cells) context.ArrowIndicesOnGrid[cell.x + cell.y * 3] = arrow;
    }
    for (ArrowList* list : {&context.ArrowsPendingUnlock, &context.ArrowsPendingFail}) list->Reset(2);
    return made;
}

/// Arrow 0 along the bottom row pointing right, arrow 1 up the middle column into row 2.
Ref<FatArrowsContext> Board() {
    return TwoArrows({{0, 0}, {1, 0}, {1, 1}, {1, 2}}, {3, 0});
}

TEST(LinesRules, AWayOutIsBlockedByAnyArrowStillOnTheBoardIncludingItsOwn) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    using FatArrowsPositionExtensions::CheckIfBlocked;
    EXPECT_TRUE(CheckIfBlocked({2, 0}, ArrowDirection::Right, context).CanUnlock);
    const BlockCheckResult left = CheckIfBlocked({0, 1}, ArrowDirection::Right, context);
    EXPECT_FALSE(left.CanUnlock);
    EXPECT_EQ(left.BlockedPos, Vector2Int(1, 1));
    EXPECT_FALSE(CheckIfBlocked({1, 1}, ArrowDirection::Down, context).CanUnlock) << "its own body";
    context.Entities[1].ArrowUnlocked = true;
    EXPECT_TRUE(CheckIfBlocked({0, 1}, ArrowDirection::Right, context).CanUnlock) << "a freed arrow blocks nothing";
}

TEST(LinesRules, VeryLightArrowsAreSoftenedAndBrighteningStaysInRange) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    const std::vector<std::pair<Color, std::array<int, 4>>> cases = {
        {Color::Bytes(255, 255, 255), {210, 210, 210, 255}},
        {Color::Bytes(250, 240, 235), {235, 225, 220, 255}},
        {Color::Bytes(120, 60, 30), {120, 60, 30, 255}},
    };
    for (const auto& [color, expected] : cases) {
        EXPECT_EQ(BytesOf(FatArrowsUtils::AdjustArrowColor(color, context, false)), expected);
    }
    context.FatArrowsConfig->Brighten = true;
    context.FatArrowsConfig->ColorToCompareBrighten = Color::Bytes(40, 40, 60);
    const auto brightened = BytesOf(FatArrowsUtils::AdjustArrowColor(Color::Bytes(30, 250, 20), context, true));
    EXPECT_LE(*std::ranges::max_element(brightened), 255);
    EXPECT_EQ(BytesOf(FatArrowsUtils::AdjustArrowColor(Color::Bytes(255, 20, 20), context, true)),
              (std::array{255, 20, 20, 255}))
        << "a channel already full leaves no room";
    EXPECT_EQ(BytesOf(FatArrowsUtils::Darken(Color::Bytes(100, 100, 100))), (std::array{100, 100, 100, 255}));
}

// A blocked arrow turns the game's error red, whatever its own colour, as an arrow of the other levels does.
TEST(LinesRules, AFailedArrowTurnsTheErrorColourWhateverThePicture) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    context.FatArrowsConfig->ErrorColor = Color::Hex(0xFF5A6A);
    FatArrowEntity& entity = context.Entities[0];
    entity.TargetColorState = FatArrowColorState::Fail;
    for (const Color own : {Color::Hex(0xE0485A), Color::Hex(0xFF6070), Color::Hex(0x3060D0), Color::Hex(0x701020),
                            Color::Hex(0xF0F0F0), Color::Hex(0xD81030)}) {
        entity.Color = own;
        EXPECT_EQ(FatArrowsCode::GetColorBasedOnState(context, entity).Pack(), Color::Hex(0xFF5A6A).Pack())
            << own.Pack();
    }
}

TEST(LinesRules, AShapeMaskMarksTheNeighboursAlongTheArrow) {
    using FatArrowsUtils::GetSegmentMask;
    const Vector2Int none = FatArrowsUtils::NoNeighbour;
    EXPECT_EQ(GetSegmentMask({5, 5}, {4, 5}, none, {5, 6}, none), 1 << 3 | 1 << 1);
    EXPECT_EQ(GetSegmentMask({5, 5}, {5, 4}, {6, 4}, none, none), 1 << 6 | 1 << 7);
    EXPECT_EQ(GetSegmentMask({5, 5}, none, none, none, none), 0);
}

/// How far a Lines sprite is opaque from its pivot straight up (`up`) or down its middle column, in world units.
float ReachAlongMiddle(const Sprite& sprite, bool up) {
    AssetFiles::Contents();
    const Texture& texture = *sprite.Texture();
    const Rect frame = sprite.Rect();
    const int x = static_cast<int>(frame.Min.x + frame.Width() / 2);
    const int rows = static_cast<int>(frame.Height());
    // The frame counts its rows from the texture's top, and the pixels from its foot.
    const auto opaque = [&](int row) {
        return texture.GetPixel(x, texture.Height() - 1 - static_cast<int>(frame.Min.y) - row).A > 0.5f;
    };
    int edge = up ? 0 : rows - 1;
    while (edge >= 0 && edge < rows && !opaque(edge)) edge += up ? 1 : -1;
    texture.ReleasePixels();
    const float pivotRow = (1 - sprite.Pivot().y) * static_cast<float>(rows);
    return (up ? pivotRow - static_cast<float>(edge) : static_cast<float>(edge + 1) - pivotRow) /
           sprite.PixelsPerUnit();
}

using LinesArtTest = EngineTest;

// A cell's tile and its dark edge run on into the next cell up or down a little past where that one's begin, so that
// the cells of a line join without a pale seam between them, in every style and at any scale the board is drawn at.
TEST_F(LinesArtTest, CellsOfALineOverlapWhereTheyMeetUpAndDown) {
    constexpr float Overlap = 0.02f;
    for (const char* style : {"tile", "shadow", "frame", "failed"}) {
        for (const char* down : {"d", "ud", "dl", "dr"}) {
            for (const char* up : {"u", "ud", "ul", "ur"}) {
                const std::string above = Format("lines/{0}_{1}", style, down),
                                  below = Format("lines/{0}_{1}", style, up);
                SCOPED_TRACE(above + " over " + below);
                EXPECT_GT(ReachAlongMiddle(Sprite(above), false) + ReachAlongMiddle(Sprite(below), true),
                          FatArrowsUtils::CellPositionSize.y + Overlap);
            }
        }
    }
}

TEST(LinesRules, ATargetIsTakenWithinTheTable) {
    Lines::LinesLevelsTable table;
    Lines::LinesLevelTarget target{1, 1, 1};
    EXPECT_FALSE(table.TryGetTarget(3, target));
    EXPECT_EQ(target.Arrows, 0);
    table.Targets = {{100, 10, 0.5f}, {200, 20, 0.4f}, {300, 30, 0.3f}};
    for (const auto& [number, arrows] : std::vector<std::pair<int, int>>{{-2, 10}, {0, 10}, {2, 20}, {9, 30}}) {
        EXPECT_TRUE(table.TryGetTarget(number, target));
        EXPECT_EQ(target.Arrows, arrows) << number;
    }
    EXPECT_EQ(Lines::LinesGenerationSettings::Default().MaxAttempts, 2000);
}

/// Arrow 0 along the middle row pointing right into arrow 1, which rises up the right column and is free. The
/// camera's size is 1, so that the cursor's reach in cells follows from `CursorSize` alone.
Ref<FatArrowsContext> TapBoard(float cursorSize) {
    const Ref<FatArrowsContext> board = TwoArrows({{0, 1}, {1, 1}, {2, 1}, {2, 2}}, {3, 0});
    board->FatArrowsConfig->CursorSize = cursorSize;
    board->MaxCamScale = 1;
    return board;
}

TEST(LinesRules, ATapFreesTheNearestFreeArrowInReachElseFailsTheNearestBlockedOne) {
    const Vector2 onHeadOfFirst = FatArrowsUtils::GetRealPosition({1, 1});
    struct Case {
        const char* name;
        float cursorSize;
        int tutorialArrow;
        std::vector<int> unlocked, failed;
    };
    const std::vector<Case> cases = {
        {"a free arrow one cell away wins over the blocked one under the finger", 3.1f, -1, {1}, {}},
        {"only the blocked one in reach: it fails", 1, -1, {}, {0}},
        {"the tutorial refuses any arrow but its own", 3.1f, 0, {}, {}},
    };
    for (const Case& test : cases) {
        const Ref<FatArrowsContext> board = TapBoard(test.cursorSize);
        FatArrowsContext& context = *board;
        context.NeedToClickTutorialArrow = test.tutorialArrow >= 0;
        context.TutorialArrowIndex = test.tutorialArrow;
        FatArrowsCode::ResolveTap(context, onHeadOfFirst);
        const auto pending = [](const ArrowList& list) {
            return std::vector<int>(list.Items.begin(), list.Items.begin() + list.Count);
        };
        EXPECT_EQ(pending(context.ArrowsPendingUnlock), test.unlocked) << test.name;
        EXPECT_EQ(pending(context.ArrowsPendingFail), test.failed) << test.name;
        EXPECT_EQ(context.LevelProgress->ArrowTaps, test.tutorialArrow >= 0 ? 0 : 1) << test.name;
        EXPECT_FALSE(context.TutorialArrowClicked) << test.name;
        if (test.failed.empty()) continue;
        EXPECT_EQ(context.Entities[0].HitObstaclePosition, Vector2Int(2, 1)) << test.name;
        EXPECT_EQ(context.Entities[0].TargetFailDistance, 0) << "an obstacle right in front: no room to slide";
    }
}

TEST(LinesRules, AHintFramesItsArrowAtTheHintZoomWithinTheBoard) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    // Far wider than any window, so that only its height bounds the view; the picture is the board and as much again
    // as the view.
    context.LevelRect = Rect::Between({-480, -40}, {480, 40});
    context.LevelImageRect = Rect::Between({-500, -50}, {500, 50});
    context.DeviceSafeAreaPercentTop = 0.1f;
    context.DeviceSafeAreaPercentBottom = 0.05f;
    context.MinCamScale = 4;
    context.MaxCamScale = 30;
    using Hint = LinesHintBoosterController;
    struct Case {
        const char* name;
        Vector2 camera;
        float size;
        Vector2 focus;
        std::optional<Vector2> position;
        std::optional<float> zoom;
    };
    // The lines below the board's lowest row and above its highest, inside its sprites' rect.
    const float foot = -40 + (FatArrowsUtils::ArrowSpriteSize.y - FatArrowsUtils::CellPositionSize.y) / 2;
    const std::vector<Case> cases = {
        {"already there", {0, 0}, 15, {0, 0}, {}, {}},
        {"near enough and nearly at the zoom", {4, 0}, 14.8f, {0, 0}, {}, {}},
        {"too far", {6, 0}, 15, {0, 0}, Vector2{0, 0}, {}},
        // A new zoom rests as a drag leaves the view: across, between two columns.
        {"played closer: drawn back to the hint's zoom", {0, 0}, 8, {0, 0}, Vector2{0, 0}, 15},
        {"played farther", {0, 0}, 25, {0, 0}, Vector2{0, 0}, 15},
        // At the board's foot the view ends on its lowest row's line, with no empty ground below it: the view reaches
        // 15 x (1 - 2 x 0.05) below the camera.
        {"an arrow in the lowest row", {0, 0}, 15, {0, -39.4f}, Vector2{0, foot + 13.5f}, {}},
        // Near enough to where the view rests, yet with the arrow past its foot.
        {"near the rest, the arrow out of view", {0, foot + 18}, 15, {0, -39.4f}, Vector2{0, foot + 13.5f}, {}},
        // Drawn out to the hint's zoom at the foot: moved up, so that no ground shows past the board's end.
        {"drawn out near the foot", {0, foot + 12}, 8, {0, -36}, Vector2{0, foot + 13.5f}, 15},
    };
    for (const Case& test : cases) {
        const Hint::CameraMove move = Hint::PlanCamera(context, test.camera, test.size, test.focus);
        EXPECT_EQ(move.Position.has_value(), test.position.has_value()) << test.name;
        if (move.Position && test.position) {
            // Across, the view ends between two columns.
            EXPECT_NEAR(move.Position->x, test.position->x, FatArrowsUtils::CellPositionSize.x / 2) << test.name;
            EXPECT_NEAR(move.Position->y, test.position->y, 1e-3f) << test.name;
        }
        EXPECT_EQ(move.Size, test.zoom) << test.name;
    }

    // A short picture holds the view to its height, and the camera never goes farther than a pinch can take it.
    context.LevelImageRect = Rect::Between({-500, -10}, {500, 10});
    EXPECT_EQ(Hint::PlanCamera(context, {0, 0}, 6, {0, 0}).Size, 10);
    context.LevelImageRect = Rect::Between({-500, -50}, {500, 50});
    context.MaxCamScale = 12;
    EXPECT_EQ(Hint::PlanCamera(context, {0, 0}, 6, {0, 0}).Size, 12);
}

// A board that fits the window across only with its outer columns under the soft edges at the sides would stand flush
// with both of the window's sides at the hint's zoom: it stands cut between two columns at the side away from the
// arrow instead, the arrow's side clear of its soft edge; and a view that would leave the arrow's tail under a soft
// edge moves.
TEST(LinesRules, AHintLeavesABoardThatOnlyJustFitsAcrossClearOfTheWindowsSideByItsArrow) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    using Hint = LinesHintBoosterController;
    const float pitch = FatArrowsUtils::CellPositionSize.x;
    const float aspect = Engine::Screen::Size().x / Engine::Screen::Size().y;
    const float window = 2 * aspect * Hint::HintZoomSize;
    const int columns = static_cast<int>(std::floor((window - 0.2f) / pitch));
    const float half = static_cast<float>(columns) * pitch / 2;
    // Soft edges a little wider than what the columns leave of the window at each side.
    const float soft = (window - 2 * half) / 2 + 0.3f;
    context.SideSoftEdge = soft / Hint::HintZoomSize;
    context.LevelRect = Rect::Between({-half, -40}, {half, 40});
    context.LevelImageRect = RectangleExtensions::AddRadiusTo(context.LevelRect, Vector2(window, 40));
    context.DeviceSafeAreaPercentTop = 0.1f;
    context.DeviceSafeAreaPercentBottom = 0.05f;
    context.MaxCamScale = 30;
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "an arrow at the left" : "an arrow at the right");
        const Vector2 head{side * (half - 2 * pitch), 0};
        const Hint::CameraMove move = Hint::PlanCamera(context, {0, 0}, 8, head);
        ASSERT_TRUE(move.Position);
        const Rect view = FatArrowsCameraUtils::ViewAt(context, *move.Position, Hint::HintZoomSize);
        const float nearEdge = side < 0 ? view.Min.x + soft : view.Max().x - soft;
        const float farEdge = side < 0 ? view.Max().x - soft : view.Min.x + soft;
        const float nearLine = side * half;
        EXPECT_GE(side * (nearEdge - nearLine), -1e-3f) << "the arrow's side stands clear of its soft edge";
        EXPECT_LT(side * (nearEdge - nearLine), pitch) << "and shows the board's end";
        const float cut = (farEdge - (side < 0 ? -half : half)) / pitch;
        EXPECT_NEAR(cut, std::round(cut), 1e-3f) << "the other side is cut between two columns";
        EXPECT_GT(std::abs(cut), 0.5f) << "the other side is cut";

        // From there, an arrow whose head shows but whose tail lies in the cut column draws the view over.
        const Vector2 tail{-side * (half - pitch / 2), 0};
        const Vector2 inside = tail + Vector2(2 * side * pitch, 0);
        EXPECT_FALSE(Hint::PlanCamera(context, *move.Position, Hint::HintZoomSize, inside).Position);
        EXPECT_TRUE(Hint::PlanCamera(context, *move.Position, Hint::HintZoomSize, inside, {inside, tail}).Position);
    }
}

using LinesHintTest = EngineTest;

TEST_F(LinesHintTest, AHintPointsAtAFreeArrowOnTheBoardThatIsNotAlreadyLeaving) {
    const Ref<FatArrowsContext> board = Board();
    FatArrowsContext& context = *board;
    const Handle<Node> root = Node::Create("Board");
    for (FatArrowEntity& entity : context.Entities)
        entity.View = Template<FatArrowFullView>::Default().Instantiate(root);
    std::set<int> drawn;
    for (int draw = 0; draw < 64; ++draw) drawn.insert(LinesHintBoosterController::FindHintArrow(context));
    EXPECT_EQ(drawn, (std::set<int>{0, 1})) << "the search starts from a random arrow";

    context.ArrowsPendingUnlock.Add(1);
    EXPECT_EQ(LinesHintBoosterController::FindHintArrow(context), 0);
    context.Entities[0].AnimatingFail = true;
    EXPECT_EQ(LinesHintBoosterController::FindHintArrow(context), -1) << "nothing left to point at";
    context.ArrowsPendingUnlock.Count = 0;
    context.Entities[1].View = nullptr;
    EXPECT_EQ(LinesHintBoosterController::FindHintArrow(context), -1) << "an arrow not drawn is not shown";
    root->Destroy();
}

}  // namespace
