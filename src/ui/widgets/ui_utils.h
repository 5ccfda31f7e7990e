#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class GameVariables;

/// The reference phone that screens are laid out for, and the sums that adapt them to the real one.
namespace UiUtils {

constexpr float IphoneWidth = 1125;
constexpr float IphoneHeight = 2436;
constexpr float IphoneAspect = IphoneWidth / IphoneHeight;
constexpr float OneOverIphoneAspect = IphoneHeight / IphoneWidth;
constexpr float TopScreenOffset = 295;

/// The screen's width in reference units.
float GetWidth();
/// The screen's size in the canvas's units: never smaller than the reference phone's.
Vector2 CanvasSize();

/// Tells the level's camera how much of the screen the top bar and the boosters panel cover.
void SetIngameCameraClipping(const Node& boostersPanel, const Node& buttonRow, GameVariables& gameVariables);

/// Hangs a scroll area `top` below the top of its safe area and ends it `bottomPadding` above the safe area's bottom.
/// A bottom bar's height counts the screen's bottom inset, which the safe area stands clear of already: subtract it.
void AlignScrollView(Node& scrollView, const Node& safeArea, float top, float bottomPadding,
                     bool subtractBottomSafeAreaOffset = true);

/// Slides between a node's anchors and a place off the screen: a screen's width to one side, or `distance` up, which
/// a negative distance turns into down.
Tween ShowSidewaysSlide(Node& element, bool fromLeft);
Tween HideSidewaysSlide(Node& element, bool toLeft);
Tween ShowBottomSlide(Node& element, float distance);
Tween HideBottomSlide(Node& element, float distance);

}  // namespace UiUtils
}  // namespace Code
