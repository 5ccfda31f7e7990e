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
}  // namespace

void QuickSolveButtonView::Build() {
    // Above the boosters' ground, where their counts stand.
    Kit::Place(this).Size(440, 140).Right(Theme::Margin).Bottom(HudMetrics::BottomGround + 20);
    _button = Kit::TextButton(this, "QuickSolve", {}, Theme::Blue).Fill();
    Kit::Place(_button->Caption->Self()).FillWidth(30, 30);
}

void QuickSolveButtonView::Awake() {
    _button->OnClick.Connect(this, &QuickSolveButtonView::HandleClick);
}

void QuickSolveButtonView::SlideIn(std::string_view buttonTerm) {
    // It rests at the margin of the content column, whose right edge is the window's on a narrow one, and waits
    // hidden beyond the window's edge.
    const Handle<Node> lane = Self().Parent();
    const float beside = lane ? std::max(0.0f, (lane->Size().x - Theme::ColumnWidth) / 2) : 0;
    _visibleX = -(beside + Theme::Margin);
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

float QuickSolveButtonView::ScreenTop() const {
    return ScreenSpace::FromLocal(Self(), Self().LocalRect().Max()).y;
}

void QuickSolveButtonView::HandleClick() {
    if (!_isAnimating) OnClick.Raise();
}

}  // namespace Code
