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

float GetWidth() {
    return Screen::Size().x / Screen::Size().y * IphoneHeight;
}

void SetIngameCameraClipping(const Node& boostersPanel, const Node& buttonRow, GameVariables& gameVariables) {
    const float inset = boostersPanel.Parent()->AnchorMin().y * IphoneHeight;
    const float covered = boostersPanel.OffsetMin().y + buttonRow.Height() + buttonRow.AnchoredPosition().y + inset;
    gameVariables.SafeAreaTop = TopScreenOffset / IphoneHeight;
    gameVariables.SafeAreaBottom = covered / IphoneHeight;
}

void AlignScrollView(Node& bg, const Node& mainCanvas, const Node& bgSafeArea, const Node& scrollSafeArea,
                     Node& scrollView, float bottomPadding, bool subtractBottomSafeAreaOffset) {
    const float height = mainCanvas.Height();
    const float bgHeight = height * (1 - bgSafeArea.AnchorMax().y) - bg.AnchoredPosition().y;
    const float topInset = height * (1 - scrollSafeArea.AnchorMax().y);
    const float bottomInset = height * scrollSafeArea.AnchorMin().y;
    const float shift = bgHeight - topInset;
    const float margin = subtractBottomSafeAreaOffset ? bottomPadding - bottomInset : bottomPadding;
    bg.SetHeight(bgHeight);
    scrollView.SetAnchoredPosition({0, -shift}).SetHeight(height - topInset - bottomInset - shift - margin);
}

Tween ShowSidewaysSlide(Node& element, bool fromLeft) {
    return Slide(element, OffScreen(fromLeft), {0, 0});
}

Tween HideSidewaysSlide(Node& element, bool toLeft) {
    return Slide(element, {0, 0}, OffScreen(toLeft));
}

Tween ShowBottomSlide(Node& element, float distance) {
    return Slide(element, {0, -distance}, {0, 0});
}

Tween HideBottomSlide(Node& element, float distance) {
    return Slide(element, {0, 0}, {0, -distance});
}

}  // namespace Code::UiUtils
