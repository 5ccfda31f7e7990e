#pragma once

#include "levels/lines/fat_arrows_context.h"

namespace Code {

class FatArrowDotView;

/// The path test of Lines arrows.
namespace FatArrowsPositionExtensions {

/// From the cell in front of a head onwards: the first arrow still on the board blocks the way out.
BlockCheckResult CheckIfBlocked(Vector2Int checkPosition, ArrowDirection direction, const FatArrowsContext& context);

}  // namespace FatArrowsPositionExtensions

/// The rules of a Lines level, frame by frame.
namespace FatArrowsCode {

void UpdateGame(FatArrowsContext& context);
bool LevelInitialized(const FatArrowsContext& context);
Color GetBgColor(int colorListIndex, ArrowColorMode colorMode, const FatArrowsConfig& config);

bool EntityHasView(const FatArrowEntity& entity);
bool EntityNeedsView(const FatArrowEntity& entity);
void InitEntityView(FatArrowsContext& context, FatArrowEntity& entity);
void InitSegmentViews(FatArrowsContext& context, FatArrowEntity& entity, int firstIndex, int lastIndex, bool usePool);
void InitViewAfterSetup(FatArrowsContext& context, FatArrowEntity& entity);
void AddDotView(FatArrowsContext& context, int cellIndex, Vector2Int position);
void AddDotViewsToView(FatArrowsContext& context, FatArrowEntity& entity);
void SetDotViewVisible(const FatArrowEntity& entity, bool visible);
void SetArrowViewState(FatArrowEntity& entity, float value, bool processDotAnimation);
void Cleanup(FatArrowEntity& entity, bool usePool);

Color GetColorBasedOnState(const FatArrowsContext& context, const FatArrowEntity& entity);
void SetColorBasedOnState(const FatArrowsContext& context, FatArrowEntity& entity);
void AnimateWrongMoveColor(const FatArrowsContext& context, FatArrowEntity& entity);
void AnimateCorrectMoveColor(const FatArrowsContext& context, FatArrowEntity& entity);
void AnimateWrongArrowHitThisArrowColor(const FatArrowsContext& context, FatArrowEntity& entity);
void AnimateWrongArrowHitThisArrowColorAndThenFail(const FatArrowsContext& context, FatArrowEntity& entity);
void ShakeCamera(FatArrowsContext& context);

/// The arrow that a tap at a world point takes: the nearest free one within the cursor's reach, or else the nearest
/// blocked one; -1 for none.
int FindTappedArrow(FatArrowsContext& context, Vector2 point);
/// Resolves the tap at a world point: frees the nearest free arrow under the cursor, or fails the nearest blocked one.
void ResolveTap(FatArrowsContext& context, Vector2 point);

}  // namespace FatArrowsCode

/// The Lines camera: what it may show, and how touches move it.
namespace FatArrowsCameraUtils {

/// A Lines board that all but fits up stands whole, drawn out so long as its cells keep this share of their playing
/// size.
inline constexpr float LeastWholeShare = 0.8f;

void SetIngameCameraClipping(FatArrowsContext& context);
Rect GetScreenRect(const FatArrowsContext& context);
void CalculateRects(FatArrowsContext& context);
/// The nearest camera position to that one whose view, at that size, a drag could reach: as a view saved on another
/// window comes back within this one's limits.
Vector2 WithinBounds(const FatArrowsContext& context, Vector2 position, float size);
/// The view between the bars that a camera of that size at that position has.
Rect ViewAt(const FatArrowsContext& context, Vector2 position, float size);
/// Where a camera of that size near that position comes to rest: on the board's middle along a way that shows it
/// whole, with no empty ground past the board's end within the soft edges along a way that it goes on past, and cut
/// between two columns at a side that it goes on past.
Vector2 AtRest(const FatArrowsContext& context, Vector2 position, float size);
/// Where the clear part of the window lies, as shares of it: its width over its height, and the shares of its height
/// that the bars, with what stands below them, cover at the top and the bottom; and how far in the soft edges at the
/// window's sides and the grounds' ends reach, in world units at a camera size of 1.
struct OpeningRoom {
    float Aspect = 0;
    float Top = 0;
    float Bottom = 0;
    Vector2 Soft{0, 0};
};
struct OpeningView {
    float Size = 0;
    Vector2 Position{0, 0};
    /// The board goes on past the view.
    bool Cut = false;
};
/// The view a board opens on for play where it does not show whole at `size`: no farther out than that, but for a
/// board that all but fits up, drawn out a little to stand whole between the grounds; with the lines
/// between two columns, and between two rows where the board goes on past an end, right at the soft edges, so that no
/// arrow shows sliced there; placed to show a cell of as many arrows still to play as such a view can, and of those
/// places the nearest the board's middle. None where the window leaves no clear room.
std::optional<OpeningView> CutOpening(const Lines::LinesGameplayData& board, const List<bool>& played,
                                      const OpeningRoom& room, float size);
/// Touches to taps, pans, pinches and glides, in that order. Only while the level takes input.
void ProcessInput(FatArrowsContext& context, float deltaTime);
void ResetTouch(FatArrowsContext& context);

}  // namespace FatArrowsCameraUtils

}  // namespace Code
