#include "views/level/hud/quick_solve_button_view.h"

#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"
#include "views/level/hud/hud_metrics.h"

namespace Code {

REGISTER_TEMPLATE(QuickSolveButtonView);

namespace {
constexpr float SlideInDuration = 0.5f;
constexpr float SlideOutDuration = 0.3f;
constexpr float Overshoot = 1.5f;
/// Hidden, the button waits this far beyond the screen's right edge.
constexpr float HiddenGap = 20;
constexpr float Height = 134;
// Just above the boosters' row and their counts, so that it reaches as little as it can over the board's foot.
constexpr float Bottom = HudMetrics::BoosterRowBottom + HudMetrics::BoosterRowHeight + 6;
}  // namespace

void QuickSolveButtonView::Build() {
    // Its face stays a touch tall.
    Kit::Place(this).Size(440, Height).Right(Theme::Margin).Bottom(Bottom);
    _button = Kit::TextButton(this, "QuickSolve", {}, Theme::Blue).Fill();
    Kit::Place(_button->Caption->Self()).FillWidth(30, 30);
}

void QuickSolveButtonView::Awake() {
    _button->OnClick.Connect(this, &QuickSolveButtonView::HandleClick);
}

void QuickSolveButtonView::SlideIn(std::string_view buttonTerm) {
    // It rests on the middle of the window, over the boosters' row, and waits hidden beyond the window's right edge.
    const Handle<Node> lane = Self().Parent();
    _visibleX = lane ? -(lane->Size().x - Self().Width()) / 2 : -Theme::Margin;
    _hiddenX = Self().Width() + HiddenGap;
    _button->Caption->SetTerm(buttonTerm);
    _isAnimating = true;
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(Self().SetAnchoredX(_hiddenX), _visibleX, SlideInDuration)
                 .SetEase(Ease::OutBack, Overshoot)
                 .OnComplete(this, [this] { _isAnimating = false; });
}

void QuickSolveButtonView::SlideOut() {
    _isAnimating = true;
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(Self(), _hiddenX, SlideOutDuration).SetEase(Ease::InBack);
}

float QuickSolveButtonView::LaneTop() {
    return Bottom + Height;
}

float QuickSolveButtonView::ScreenTop() const {
    return ScreenSpace::FromLocal(Self(), Self().LocalRect().Max()).y;
}

void QuickSolveButtonView::HandleClick() {
    if (!_isAnimating) OnClick.Raise();
}

}  // namespace Code
