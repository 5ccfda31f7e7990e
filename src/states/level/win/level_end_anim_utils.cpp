/*
 * Runs the waves that reveal a finished board and tells the caller how long to wait. The two
 * picture waves differ in area, origin and speed, but both fill in a Wave and pass it to Run,
 * which gives every grid cell a delay by its distance from the origin and starts the end animation
 * view. Without a picture or that view they return 0 and start nothing. The third wave needs
 * neither and bounces the dots themselves.
 */
#include "states/level/win/level_end_anim_utils.h"

#include "content/configs/new_start_config.h"
#include "content/configs/win_screen_animation_config.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"
#include "views/level/win/end_animation_view.h"

namespace Code {
namespace {

using PositionExtensions::RoundToCell;

struct Wave {
    Vector2Int Center;
    Vector2Int Size;
    Vector2 Origin;
    float SecondsPerCell = 0;
    float CellFadeDuration = 0;
};

bool CanRunWave(const LevelContext& level) {
    return level.hasLevelBgImage() && level.LevelBgImage() && level.hasEndAnimationView() && level.EndAnimationView();
}

/// Only a grid of odd size has its blocks on whole cells.
Vector2Int OddSize(Vector2Int size, int margin) {
    // Setting the lowest bit lifts an even sum to the next odd number: with a margin of 5, a size
    // of 10 gives 15, and 11 gives 16 and then 17.
    return {(size.x + margin) | 1, (size.y + margin) | 1};
}

float DistanceToFarthestCorner(Vector2 point, const Rect& rect) {
    const Vector2 toMin = point - rect.Min;
    const Vector2 toMax = rect.Max() - point;
    // Takes the farther side on each axis, which also holds for a point outside the rectangle. For
    // (2, 3) in a rectangle from (0, 0) to (10, 4) that is 8 across and 3 up, so about 8.5.
    return Length({std::max(std::abs(toMin.x), std::abs(toMax.x)), std::max(std::abs(toMin.y), std::abs(toMax.y))});
}

/// The picture without its transparent border, widened to hold the whole board.
Rect AreaToUncover(const LevelBgImage& picture, const LevelData& data) {
    const Sprite& sprite = picture.Renderers.First()->Sprite();
    const SpriteBorder& border = sprite.Border();
    const Vector2 half = sprite.PixelSize() / 2.0f;
    const Vector2 unitsPerPixel = picture.Self().LocalScale() / sprite.PixelsPerUnit();
    // The border is in pixels, so it is taken off the half size before scaling to units. A sprite
    // 100 pixels wide with 20 empty on the left, at 10 pixels per unit and scale 1, starts 3 units
    // left of its centre, not 5.
    const Vector2 min = picture.Self().Position() - (half - Vector2(border.Left, border.Bottom)) * unitsPerPixel;
    const Vector2 max = picture.Self().Position() + (half - Vector2(border.Right, border.Top)) * unitsPerPixel;
    return Rect::Between({std::min(min.x, 0.0f), std::min(min.y, 0.0f)},
                         {std::max<float>(max.x, data.Width), std::max<float>(max.y, data.Height)});
}

void Run(const Wave& wave, const LevelContext& level, const LevelImageContext& cells) {
    List<WaveCell> grid;
    float longestDelay = 0;
    for (int row = 0; row < wave.Size.y; ++row) {
        for (int column = 0; column < wave.Size.x; ++column) {
            // Integer halves put the centre cell in the middle of an odd grid: a width of 5 around
            // x = 10 covers 8 to 12.
            const Vector2Int position = wave.Center + Vector2Int(column - wave.Size.x / 2, row - wave.Size.y / 2);
            const auto cell = cells.GetEntityWithGridPosition(position);
            const bool hasDot = cell && cell->hasLevelPixelView() && cell->hasArrowDirection();
            const float delay = Distance(Vector2(position), wave.Origin) * wave.SecondsPerCell;
            grid.Add({delay, hasDot ? cell->LevelPixelView() : nullptr, hasDot});
            longestDelay = std::max(longestDelay, delay);
        }
    }

    level.LevelBgImage()->SetAlpha(1);
    EndAnimationView& view = *level.EndAnimationView();
    view.SetActive(true);
    view.Setup(Vector2(wave.Center), wave.Size.x, wave.Size.y, Camera::Main()->BackgroundColor);
    view.Uncover(*level.LevelBgImage());
    view.StartAnimation(wave.CellFadeDuration, std::move(grid), longestDelay + wave.CellFadeDuration);
}

}  // namespace

Vector2Int LevelEndAnimUtils::GetLastColoredPosition(const LevelContext& level) {
    return level.hasLastColoredCell() ? level.LastColoredCell() : Vector2Int(0, 0);
}

float LevelEndAnimUtils::AnimatePointsAndGetDuration(Vector2Int origin, const LevelContext& level,
                                                     const LevelImageContext& cells,
                                                     const WinScreenAnimationConfig& config) {
    // The sprite is checked as well, since the area is measured from its size and border.
    if (!CanRunWave(level) || !level.LevelBgImage()->Renderers.First()->Sprite()) return 0;

    const Rect area = AreaToUncover(*level.LevelBgImage(), *level.LevelData());
    const float reach = DistanceToFarthestCorner(Vector2(origin), area);
    const float naturalDuration = reach * config.CellFadeDuration / config.RegularLevelRevealSpeed;
    // A large picture is sped up to fit the fixed duration. With a fade of 0.5 and a speed of 2.5
    // a cell takes 0.2 seconds, so a reach of 20 needs 4; if the limit is 3, each cell gets 3 / 20
    // = 0.15 instead. The area holds the whole board, which keeps the reach above zero.
    const bool isHurried = naturalDuration > config.RegularLevelFixedDuration;
    Run({.Center = RoundToCell(area.Center()),
         .Size = OddSize(RoundToCell(area.Size), 5),
         .Origin = Vector2(origin),
         .SecondsPerCell = (isHurried ? config.RegularLevelFixedDuration : naturalDuration) / reach,
         .CellFadeDuration = config.CellFadeDuration},
        level, cells);
    return isHurried ? config.RegularLevelFixedDuration + config.CellFadeDuration : naturalDuration;
}

float LevelEndAnimUtils::SimpleAnimatePointsAndGetDuration(const LevelContext& level, const LevelImageContext& cells) {
    if (!CanRunWave(level)) return 0;

    constexpr float cellFadeDuration = 0.4f;
    const Wave wave{.Center = RoundToCell(level.paddedData().Pos),
                    .Size = OddSize(level.paddedData().Size, 3),
                    .Origin = Vector2(GetLastColoredPosition(level)),
                    .SecondsPerCell = cellFadeDuration / 2.5f,
                    .CellFadeDuration = cellFadeDuration};
    Run(wave, level, cells);
    // Waits until the wave gets to the board's farthest cell, not for that cell's fade or the
    // padding. Cells count from 0, hence the minus one: on a board of 4 by 5, from (0, 0), the
    // distance to (3, 4) is 5, and at 0.16 seconds a cell the wait is 0.8.
    return DistanceToFarthestCorner(wave.Origin, {{0, 0}, Vector2(level.LevelSize()) - 1.0f}) * wave.SecondsPerCell;
}

float LevelEndAnimUtils::AnimateFastAndGetDuration(LevelImageContext& cells, const NewStartConfig& config) {
    const auto& dots =
        cells.GetGroup(LevelImageMatcher::AllOf(LevelImageMatcher::LevelPixelView, LevelImageMatcher::ArrowDirection));
    Vector2 centroid{0, 0};
    // Dividing inside the loop means that a board without dots never divides by zero; the method
    // then returns the end delay alone.
    for (const auto cell : dots)
        centroid += cell->LevelPixelView()->Self().Position() / static_cast<float>(dots.Count());

    float longestDelay = 0;
    for (const auto cell : dots) {
        const float delay = Distance(cell->LevelPixelView()->Self().Position(), centroid) / config.RevealWaveSpeed;
        cell->LevelPixelView()->AnimateBounce(config, delay);
        longestDelay = std::max(longestDelay, delay);
    }
    return longestDelay + config.RevealEndDelay;
}

Rect LevelEndAnimUtils::PictureRectIn(const Node& node, const LevelBgImage& picture) {
    const Rect world = Rect::Around(picture.Self().Position(), {picture.GetWorldWidth(), picture.GetWorldHeight()});
    const auto toLocal = [&](Vector2 point) {
        return ScreenSpace::ToLocal(node, Camera::Main()->WorldToScreenPoint(point));
    };
    // Two opposite corners are enough while the picture stays upright in the node's space; a
    // rotated node would need all four.
    return Rect::Between(toLocal(world.Min), toLocal(world.Max()));
}

}  // namespace Code
