#include "ui/bars/coins_bar_view.h"

#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float PopupStartPos = -50;
constexpr float PopupEndPos = -88;
constexpr float PopupDuration = 0.4f;
// How far beyond the coin's sides the coins flying into it pass.
constexpr float CoinLaneSpread = 50;

}  // namespace

void CoinsBarView::Build() {
    const Kit::Box pill = BuildPill("Coins", Sprite("emoji/coin"), 340);
    // News at the bank stands in the plus's place as the same plus with a red dot on its corner: the way to the bank
    // stays in view, and the dot says that something waits there.
    const auto mark = Kit::PillPlus(pill).Named("Notify");
    const auto ring = Kit::Dot(mark, Theme::White).Size(32);
    ring.Root->SetAnchoredPosition({4, 4});
    Kit::Circle(ring, 24, Theme::Red);
    _notifyGo = mark.Hidden();
    _notifyCanvasGroup = mark.With<CanvasGroup>();

    const auto bubble = Kit::TimerPlate(this, Theme::Paper, 64).AtY(PopupStartPos);
    _popupText = bubble->Caption;
    _popupIcon = bubble->Icon;
    _popupCanvasGroup = bubble.With<CanvasGroup>();
    _popupCanvasGroup->Alpha = 0;
}

void CoinsBarView::SetActiveNotify(bool isActive) {
    _notifyGo->SetActive(isActive);
    _plus->SetActive(!isActive);
    FitAmount();
}

void CoinsBarView::SetActiveCoinsCanvas(bool isActive) {
    _plus->Alpha = isActive ? 1 : 0;
    _notifyCanvasGroup->Alpha = _plus->Alpha;
    FitAmount();
}

void CoinsBarView::FitAmount() {
    SetRightEndTaken((_plus->Self().ActiveSelf() || _notifyGo->ActiveSelf()) && _plus->Alpha > 0);
}

void CoinsBarView::SetTimer(std::string_view text) {
    _popupIcon->Sprite = Sprite("glyph/clock-fill");
    _popupIcon->Color = Theme::Blue;
    _popupText->SetText(text);
}

// Coins flying into the counter come up from under its coin, spread a little either side of it: a bubble standing
// there would have its words crossed. It hangs right of their lane, or left of it where the window ends first.
void CoinsBarView::LateUpdate() {
    if (_popupCanvasGroup->Alpha <= 0) return;
    Node& bubble = _popupCanvasGroup->Self();
    const Node& bar = Self();
    const auto localX = [&bar](Vector2 world) { return bar.InverseTransformPoint(world).x; };
    const Rect coin = IconTransform->WorldRect();
    const float laneLeft = localX(coin.Min) - CoinLaneSpread;
    const float laneRight = localX(coin.Max()) + CoinLaneSpread;
    // Within the content's column, which a wide window centres between side bars.
    const float middle = ScreenSpace::ToLocal(bar, Vector2(Screen::Size()) / 2.0f).x;
    const float windowLeft =
        std::max(ScreenSpace::ToLocal(bar, {0, 0}).x + Theme::Margin, middle - Theme::ContentWidth / 2);
    const float windowRight = std::min(ScreenSpace::ToLocal(bar, Vector2(Screen::Size())).x - Theme::Margin,
                                       middle + Theme::ContentWidth / 2);
    const Rect shown = bubble.WorldRect();
    const float left = localX(shown.Min);
    const float width = localX(shown.Max()) - left;
    float wanted = laneRight;
    if (wanted + width > windowRight) wanted = laneLeft - width;
    if (wanted < windowLeft) wanted = windowRight - width;
    if (std::abs(wanted - left) > 0.5f) bubble.SetAnchoredX(bubble.AnchoredPosition().x + wanted - left);
}

void CoinsBarView::AnimatePopup(bool isShown) {
    IsShowed = isShown;
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::AnchorMoveY(_popupCanvasGroup->Self(), isShown ? PopupEndPos : PopupStartPos,
                                             PopupDuration))
                 .Append(Tweens::Fade(_popupCanvasGroup, isShown ? 1 : 0, PopupDuration));
}

}  // namespace Code
