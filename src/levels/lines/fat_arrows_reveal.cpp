/*
 * Fits a picture to its board and, after a win, plays the wave that uncovers it.
 * AnimatePointsAndGetDuration lays a grid of covers over board and picture, gives each cell a
 * delay that grows with its distance from the start point, and hands the lists to the view. From
 * then on Update shrinks the covers and their dots frame by frame and ends the wave itself.
 * Covers, delays, dots and haptics share one index, row by row, so the lists must be built with
 * the same width and height that Setup was given.
 */
#include "levels/lines/fat_arrows_reveal.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/world/sprite_renderer.h"
#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_context.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

/// Over the picture, under the dots that shrink with them.
constexpr int BlockOrder = -2;

}  // namespace

REGISTER_TEMPLATE(FatArrowsEndAnimationView);

void FatArrowsEndAnimationView::Build() {
    _covers.Build();
    SortingOrder = BlockOrder;
}

// Has to come before Uncover and StartAnimation, as it first drops the covers and lists of an
// earlier wave.
void FatArrowsEndAnimationView::Setup(Vector2 pos, int width, int height, Color bgColor) {
    StopAnimating();
    _width = width;
    _height = height;
    // Covers are one unit wide, so this is the middle of the bottom left one: with a width of 7
    // around x = 3 it is 3 - 3.5 + 0.5 = 0, and the last stands at 6.
    _covers.Lay(Self(), pos - Vector2(width, height) / 2.0f + 0.5f, width, height, bgColor);
}

void FatArrowsEndAnimationView::Uncover(LevelBgImage& picture) {
    _covers.Hold(picture.Renderers);
}

// Takes the lists over and starts the clock from zero. Update reads pixelViews and haptics
// wherever it reads a delay, so both must be at least as long as delays; a null view marks a cell
// without a dot.
void FatArrowsEndAnimationView::StartAnimation(float cellFadeDuration, std::vector<float> delays,
                                               std::vector<Handle<Node>> pixelViews, std::vector<bool> haptics,
                                               float totalDuration, float pixelsScaleMult) {
    _cellFadeDuration = cellFadeDuration;
    _delays = std::move(delays);
    _pixelViews = std::move(pixelViews);
    _haptics = std::move(haptics);
    _totalDuration = totalDuration;
    _pixelsScaleMult = pixelsScaleMult;
    _timeElapsed = 0;
    _animating = true;
}

// Works with no wave running too, as Setup relies on. The dots' nodes are only let go, so they
// keep the scale they had last.
void FatArrowsEndAnimationView::StopAnimating() {
    _animating = false;
    _delays.clear();
    _pixelViews.clear();
    _haptics.clear();
    _covers.Clear();
}

void FatArrowsEndAnimationView::Update() {
    if (!_animating) return;
    bool hapticPlayed = false;
    const int count = std::min(static_cast<int>(_delays.size()), _width * _height);
    for (int index = 0; index < count; ++index) {
        // Below 0 while the cell still waits its turn, then 0 to 1 over its fade. The lower limit
        // on the duration keeps a fade of zero from dividing by zero.
        const float t = std::min((_timeElapsed - _delays[index]) / std::max(_cellFadeDuration, 1e-4f), 1.0f);
        // Squared, so that a cover shrinks fast at first and slowly at the end: halfway through
        // its fade it is down to a quarter.
        const float scale = t < 0 ? 1 : (1 - t) * (1 - t);
        _covers.SetScale(index, scale);
        if (t >= 0 && _haptics[index]) {
            // The flag goes down even if another cell has already played this frame's haptic, so
            // cells that start together give one tap rather than a queue of them.
            _haptics[index] = false;
            if (!std::exchange(hapticPlayed, true)) HapticsController::PlayHaptic(HapticType::Light);
        }
        if (_pixelViews[index]) _pixelViews[index]->SetLocalScale(scale * _pixelsScaleMult);
    }
    // Checked after the scales are set, so the frame that reaches the end still gives the dots
    // their last scale before the lists are cleared.
    if (_timeElapsed >= _totalDuration) StopAnimating();
    _timeElapsed += Time::DeltaTime();
}

void FatArrowsEndAnimationView::Draw(DrawList& list) {
    _covers.Draw(list, Self().LocalToWorld());
}

namespace FatArrowsRevealUtils {

void SetBgSprite(LevelBgImage& levelBgImage, Vector2 rectCenter, const Sprite& sprite, float levelWidth,
                 float levelHeight) {
    if (!sprite) return;
    const Rect bounds = sprite.Bounds();
    // Matches the longer side of the sprite to the longer side of the board and keeps the sprite's
    // proportions: a 2 by 3 sprite on a 20 by 30 board is scaled by 10. Taking off the scaled
    // centre of the bounds keeps a sprite with an off-centre pivot in the middle.
    const float scale = std::max(levelWidth, levelHeight) / std::max(bounds.Size.x, bounds.Size.y);
    levelBgImage.SetSpriteCustom(sprite, rectCenter - bounds.Center() * scale, scale);
}

float AnimatePointsAndGetDuration(FatArrowsContext& context, Vector2 animStartPosition, LevelBgImage& levelBgImage,
                                  FatArrowsEndAnimationView& endAnimationView, const FatArrowsConfig& config) {
    levelBgImage.SetAlpha(1);
    endAnimationView.Self().SetActive(true);
    const Lines::LinesGameplayData& board = *context.GameplayData;

    const Handle<SpriteRenderer> picture = levelBgImage.Renderers.First();
    Rect area = picture && picture->Sprite() ? picture->Sprite().Bounds() : Rect{};
    const Vector2 scale = levelBgImage.Self().LocalScale();
    area = Rect::Between(levelBgImage.Self().Position() + area.Min * scale,
                         levelBgImage.Self().Position() + area.Max() * scale);
    // The picture may reach past the board or fall short of it, so the covers take in whatever
    // either one spans.
    const float left = std::min(area.Min.x, 0.0f);
    const float bottom = std::min(area.Min.y, 0.0f);
    const float right = std::max(area.Max().x, static_cast<float>(board.LevelWidth));
    const float top = std::max(area.Max().y, static_cast<float>(board.LevelHeight));

    // A whole-numbered middle and an odd count put each cover on whole coordinates, where it can
    // be matched to a cell. The 5 extra leave a margin: a span from 0 to 10 gives a middle of 5
    // and 15 covers, from -2 to 12.
    const int cx = RoundToInt(left + (right - left) / 2);
    const int cy = RoundToInt(bottom + (top - bottom) / 2);
    const auto odd = [](int size) { return size % 2 == 0 ? size + 1 : size; };
    const int width = odd(RoundToInt(right - left) + 5);
    const int height = odd(RoundToInt(top - bottom) + 5);
    const Color background =
        context.MetaCameraView ? context.MetaCameraView->PictureCamera().BackgroundColor : config.DefaultBgColor;
    endAnimationView.Setup({static_cast<float>(cx), static_cast<float>(cy)}, width, height, background);
    endAnimationView.Uncover(levelBgImage);

    float maxDist = 0;
    for (const Vector2 corner :
         {Vector2{left, top}, Vector2{right, top}, Vector2{left, bottom}, Vector2{right, bottom}}) {
        maxDist = std::max(maxDist, glm::length(corner - animStartPosition));
    }
    // RevealSpeed is the number of units the wave crosses during one cell's fade. At speed 4 and a
    // fade of 0.2 s a unit takes 0.05 s, so a corner 40 units away starts after 2 s. A fixed
    // duration of 1.5 s is shorter, so all delays are then scaled to bring that corner to 1.5 s.
    const float perUnit = config.RevealSpeed > 0 ? config.RevealCellFadeDuration / config.RevealSpeed : 0;
    const float natural = maxDist * perUnit;
    const bool squeezed = config.RevealFixedDuration < natural;

    const int x0 = RoundToInt(static_cast<float>(cx) - static_cast<float>(width) / 2 + 0.5f);
    const int y0 = RoundToInt(static_cast<float>(cy) - static_cast<float>(height) / 2 + 0.5f);
    std::vector<float> delays(static_cast<std::size_t>(width) * height);
    std::vector<Handle<Node>> dots(delays.size());
    std::vector<bool> haptics(delays.size());
    float longest = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int index = row * width + column;
            const Vector2Int point{x0 + column, y0 + row};
            const float distance = glm::length(Vector2(point) - animStartPosition);
            delays[index] =
                squeezed ? distance / std::max(maxDist, 1e-4f) * config.RevealFixedDuration : distance * perUnit;
            // Covers in the margin lie beyond the farthest corner, so the wave's length is taken
            // from the largest real delay and not from maxDist.
            longest = std::max(longest, delays[index]);
            if (!context.IsOnGrid(point)) continue;
            const int dot = context.DotViewIndices[context.CellIndex(point)];
            // Such a cell keeps its null view and gives no haptic, but its cover shrinks all the
            // same.
            if (dot < 0 || !context.DotViews[dot]) continue;
            dots[index] = context.DotViews[dot]->Self();
            haptics[index] = true;
        }
    }
    if (!context.DotViews.IsEmpty()) {
        const float dotScale = context.DotViews.First() ? context.DotViews.First()->Scale : 1;
        endAnimationView.StartAnimation(config.RevealCellFadeDuration, std::move(delays), std::move(dots),
                                        std::move(haptics), longest + config.RevealCellFadeDuration, dotScale);
    }
    return squeezed ? config.RevealFixedDuration + config.RevealCellFadeDuration : natural;
}

}  // namespace FatArrowsRevealUtils

}  // namespace Code
