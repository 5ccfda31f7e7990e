/*
 * Converts between the real screen and the reference phone's units, and builds the slides that
 * bring elements on and off. Sizes are derived from the current screen on each call, so a changed
 * screen needs a new call. Both kinds of slide go through one helper, which places the element at
 * its start before the tween is made.
 */
#include "ui/widgets/ui_utils.h"

#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"

namespace Code::UiUtils {
namespace {

constexpr float SlideDuration = 0.4f;

Tween Slide(Node& element, Vector2 from, Vector2 to) {
    return Tweens::AnchorMove(element.SetAnchoredPosition(from), to, SlideDuration);
}

Vector2 OffScreen(bool left) {
    return {left ? -GetWidth() : GetWidth(), 0};
}

}  // namespace

// Takes the height as fixed at 2436 and scales the width to match: a 1536 by 2048 screen gives
// 0.75 * 2436 = 1827.
float GetWidth() {
    return Screen::Size().x / Screen::Size().y * IphoneHeight;
}

Vector2 CanvasSize() {
    const Vector2 scale = Screen::Size() / Vector2(IphoneWidth, IphoneHeight);
    // Dividing by the smaller ratio keeps both sides at or above the reference: 1536 by 2048 gives
    // ratios of about 1.37 and 0.84, hence about 1827 by 2436.
    return Screen::Size() / std::min(scale.x, scale.y);
}

void SetIngameCameraClipping(const Node& boostersPanel, const Node& buttonRow, GameVariables& gameVariables) {
    // The anchor is a share of the parent's height, so it is turned into reference units before it
    // joins the offsets below.
    const float inset = boostersPanel.Parent()->AnchorMin().y * IphoneHeight;
    const float covered = boostersPanel.OffsetMin().y + buttonRow.Height() + buttonRow.AnchoredPosition().y + inset;
    gameVariables.SafeAreaTop = TopScreenOffset / IphoneHeight;
    gameVariables.SafeAreaBottom = covered / IphoneHeight;
}

void AlignScrollView(Node& scrollView, const Node& safeArea, float top, float bottomPadding,
                     bool subtractBottomSafeAreaOffset) {
    const float bottomInset = subtractBottomSafeAreaOffset ? safeArea.Parent()->Height() * safeArea.AnchorMin().y : 0;
    // With a parent 2436 high, a bottom anchor of 0.05 and a padding of 300, the lower offset is
    // 300 - 121.8 = 178.2. The top is negated because offsets grow upwards.
    scrollView.SetOffsets({0, bottomPadding - bottomInset}, {0, -top});
}

Tween ShowSidewaysSlide(Node& element, bool fromLeft) {
    return Slide(element, OffScreen(fromLeft), {0, 0});
}

Tween HideSidewaysSlide(Node& element, bool toLeft) {
    return Slide(element, {0, 0}, OffScreen(toLeft));
}

Tween ShowBottomSlide(Node& element, float distance) {
    return Slide(element, {0, distance}, {0, 0});
}

Tween HideBottomSlide(Node& element, float distance) {
    return Slide(element, {0, 0}, {0, distance});
}

}  // namespace Code::UiUtils
