#include "ecs/rules/camera_rules.h"

#include "content/configs/merge_field_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/rectangle_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hud_metrics.h"

namespace Code::CameraRules {

void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene) {
    if (const auto bar = scene.TryGetObject<BoostersView>()) {
        UiUtils::SetIngameCameraClipping(*bar->Panel, *bar->ButtonRow, variables);
        // The view lies between the solid grounds under the bars, which reach past them. Measured on the screen, as a
        // canvas taller than the reference phone's makes the bars a smaller share of it.
        if (const auto grounds = scene.TryGetObject<GameplayGradientsView>()) {
            variables.SafeAreaTop = 1 - grounds->ScreenTopGround() / Screen::Size().y;
            variables.SafeAreaBottom = grounds->ScreenBottomGround() / Screen::Size().y;
        }
    }
    // The icons of running offers stand in a row below the bars, on their ground: the view begins below them.
    variables.SafeAreaTop = std::max(variables.SafeAreaTop, OfferColumns::CoveredTop(scene));
}

namespace {

// The play area runs from the first cell's grid point to one past the last, and a cell is centred on its grid point:
// the tiles lie half a cell further down and to the left.
Rect BoardOf(const GameVariables& variables) {
    return Rect::Between(Vector2(variables.PlayAreaMin) - 0.5f, Vector2(variables.PlayAreaMax) - 0.5f);
}

}  // namespace

void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config) {
    // The picture's rectangle is centred on the tiles, so that a view of the whole picture is centred on the board.
    const Rect board = BoardOf(variables);
    const Vector2 padded = board.Size + Vector2(config.LevelPaddingX, config.LevelPaddingY);
    // A window wider than the picture's padding would show the whole board only at a view wider than the picture.
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float size = WholeBoard(variables).Size;
    const Vector2 clear{2 * aspect * size, 2 * (1 - variables.SafeAreaTop - variables.SafeAreaBottom) * size};
    variables.ImageRect = RectangleExtensions::RectCenterDim(board.Center(), glm::max(padded, clear));
}

namespace {

// The room that a view of that size, as a share of it, leaves the board between the bars and the window's sides,
// clear of the soft edges there.
Vector2 RoomPerSize(const GameVariables& variables) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float clear = 1 - variables.SafeAreaTop - variables.SafeAreaBottom;
    // The room kept at each end and each side, as shares of the view's height.
    const float ends = HudMetrics::GroundEdge / MetaCameraView::CanvasHeight();
    const float sides = HudMetrics::SideEdge / MetaCameraView::CanvasHeight();
    return {2 * aspect - 4 * sides, 2 * clear - 4 * ends};
}

}  // namespace

CameraPlacement WholeBoard(const GameVariables& variables) {
    const Rect board = BoardOf(variables);
    const Vector2 room = RoomPerSize(variables);
    const float size = std::max(board.Height() / room.y, board.Width() / room.x);
    // The bars differ, so the middle between them is off the middle of the view.
    return {board.Center() + Vector2(0, size * (variables.SafeAreaTop - variables.SafeAreaBottom)), size};
}

Vector2 Overflow(const GameVariables& variables, float size) {
    return BoardOf(variables).Size - size * RoomPerSize(variables);
}

Vector2 Hidden(const GameVariables& variables, float size) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float clear = 1 - variables.SafeAreaTop - variables.SafeAreaBottom;
    return BoardOf(variables).Size - 2 * size * Vector2(aspect, clear);
}

Rect PanBounds(const GameVariables& variables) {
    return variables.ImageRect;
}

namespace {

// How far the tiles reach along a way, in the rows or the columns that the view shows, as the low and the high edge.
// The lines past the view's ends count too, each the less the farther it lies, by three cells across for each cell
// away, so that a drag along a ragged outline follows it by at most three cells across for each cell that it moves
// along, and never jumps sideways as a line far longer or shorter than the last comes into view or leaves it.
std::pair<float, float> TilesAlong(const GameVariables& variables, const Rect& view, int axis) {
    const List<Vector2Int>& lines = axis == 0 ? variables.RowTiles : variables.ColumnTiles;
    const int across = 1 - axis;
    constexpr float CellsPerCell = 3;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (int line = 0; line < lines.Count(); ++line) {
        if (lines[line].y <= lines[line].x) continue;
        // How far the line's cells lie past the view's ends; none where the view shows a part of them.
        const float away = std::max({view.Min[across] - (line + 0.5f), (line - 0.5f) - view.Max()[across], 0.0f});
        low = std::min(low, lines[line].x + CellsPerCell * away);
        high = std::max(high, lines[line].y - CellsPerCell * away);
    }
    if (low > high) {
        // Far from every line, the tiles shrink to their middle there.
        if (low == std::numeric_limits<float>::max()) {
            low = static_cast<float>(variables.PictureMin[axis]);
            high = static_cast<float>(variables.PictureMax[axis]);
        } else {
            low = high = (low + high) / 2;
        }
    }
    return {low - 0.5f, high - 0.5f};
}

}  // namespace

Vector2 KeepBoardInView(const GameVariables& variables, const Rect& view) {
    // The tiles, which may fill only a part of the grid and of its rows and columns: a drag never shows the grid's
    // empty part in their stead.
    const Vector2 padding = variables.ImageRect.Size - BoardOf(variables).Size;
    Rect moved = view;
    Vector2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const auto [low, high] = TilesAlong(variables, moved, axis);
        if (view.Size[axis] >= high - low) {
            shift[axis] = std::min(low - moved.Min[axis], 0.0f) + std::max(high - moved.Max()[axis], 0.0f);
        } else {
            // As far past the tiles' edge as the picture's padding reaches, and no farther than half the view; nor
            // farther than they overreach the view, so that tiles that grow to its length as a drag goes on are not
            // pulled whole into it at once.
            const float reach = std::min({view.Size[axis] / 2, padding[axis] / 2, high - low - view.Size[axis]});
            shift[axis] =
                std::max(low - reach - moved.Min[axis], 0.0f) + std::min(high + reach - moved.Max()[axis], 0.0f);
        }
        // The other way then looks at the lines that the view shows once moved.
        Vector2 step{0, 0};
        step[axis] = shift[axis];
        moved = RectangleExtensions::MoveCenter(moved, step);
    }
    return shift;
}

}  // namespace Code::CameraRules
