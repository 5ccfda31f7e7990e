/*
 * Builds the piggy bank's popup and shows how full the bank is. Build lays out the pig, the bar
 * and the buttons, and Setup then decides from four numbers which rays are lit, which state the
 * break button is in and how far the bar runs. Clicks go straight out as events, so that paying
 * and closing are left to the listener. Setup needs Build to have run, and may be called again, as
 * it stops a bar that is still growing.
 */
#include "shop/piggy/piggy_bank_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/state_button.h"

namespace Code {
namespace {

constexpr float MaxBarWidth = 700;
constexpr float ProgressDuration = 0.9f;
// Minus 12 degrees a second, a full turn in 30 seconds.
constexpr float RayDegreesPerSecond = -180.0f / 15;
constexpr Color Pink = Theme::Berry.Top;

// The values index the button's States, so their order has to match the list in BuildButtons.
enum class BreakButtonState { Saving, ReadyToOpen, Full };

// Its caption is drawn as every kit button's is, with no outline in any state.
StateButtonData Look(const Kit::PushButton& button, bool isInteractable, const Theme::Tone& tone) {
    return {isInteractable, {button.Face, button.Lip}, {tone.Face, tone.Lip}, {}, {}};
}

}  // namespace

REGISTER_TEMPLATE(PiggyBankView);

void PiggyBankView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "piggy.title");
    _timerText = Kit::TimerPlate(popup, Theme::Mist)->Caption;
    BuildPig(popup);
    BuildBar(popup);
    _descriptionText = Kit::Paragraph(popup, "piggy.description");
    BuildButtons(popup);
}

void PiggyBankView::BuildPig(Kit::Box popup) {
    const auto stage = Kit::Group(popup, "Pig").Size(700, 400);
    _bigRays = Kit::Rays(stage, 640, Theme::Gold.WithAlpha(0.45f), RayDegreesPerSecond);
    _openRay = Kit::Rays(stage, 500, Pink.WithAlpha(0.4f), RayDegreesPerSecond);
    Kit::Hero(stage, "emoji/pig-face", Pink, 380);
    Kit::Icon(stage, "emoji/coin", 110).At(0, 150).Rotated(-12);
}

void PiggyBankView::BuildBar(Kit::Box popup) {
    const auto area = Kit::Group(popup, "Progress").Size(MaxBarWidth, 210);
    const auto bar = Kit::Bar(area, Theme::Gold, 56).At(-24, 0);
    _progress = bar->Fill;

    // Both markers are points that move along the bar from its left end.
    const auto current = Kit::Group(bar, "Current").Size(0).Left();
    _currentMarker = current;
    _currentText = Kit::Badge(current, {}, Theme::Gold, 72).At(0, 76)->Caption;
    const auto toOpen = Kit::Group(bar, "ToOpen").Size(0).Left();
    _toOpenMarker = toOpen;
    Kit::Icon(Kit::Circle(toOpen, 76, Theme::Green), "glyph/lock-simple-open-fill", 44);
    _toOpenText = Kit::Text(toOpen).Width(200).At(0, -76);

    const auto end = Kit::Group(bar, "Max").Size(0).Right();
    _maxRay = Kit::Rays(end, 220, Theme::Gold.WithAlpha(0.6f), RayDegreesPerSecond);
    Kit::Icon(end, "emoji/money-bag", 116).At(0, 10);
    _maxText = Kit::Text(end).Width(200).At(0, -76);
}

void PiggyBankView::BuildButtons(Kit::Box popup) {
    const auto button = Kit::TextButton(popup, "Break", "piggy.break");
    _breakButton = button.With<StateButton>();
    _breakButton->Button = button;
    _breakButton->States = {Look(*button, false, Theme::Muted), Look(*button, true, Theme::Green),
                            Look(*button, true, Theme::Gold)};

    // Before the bank holds enough to open, its grey button shakes at a tap, as an unpayable price does.
    button->ShakesWhileLocked = true;
    button->OnClick.Connect(this, OnBuyClick);
    Kit::LinkButton(popup, "Later", "piggy.home")->OnClick.Connect(this, OnHomeClick);
    Kit::InfoButton(popup).Left(36).Top(56)->OnClick.Connect(this, OnInfoClick);
}

void PiggyBankView::Setup(int max, int toOpen, int current, int previous) {
    const bool isReadyToOpen = current >= toOpen;
    const bool isFull = current >= max;
    _currentText->SetText(ToString(current));
    _maxText->SetText(ToString(max));
    _toOpenText->SetText(ToString(toOpen));
    // Full is asked first, since a full bank is normally past the opening amount too. With 400 to
    // open and 1000 to fill, 399 is Saving, 400 is ReadyToOpen and 1000 is Full.
    const BreakButtonState state = isFull          ? BreakButtonState::Full
                                   : isReadyToOpen ? BreakButtonState::ReadyToOpen
                                                   : BreakButtonState::Saving;
    _breakButton->SetState(static_cast<int>(state));

    // Turns coins into a distance along the bar: 400 of 1000 gives 280 of 700. The maximum is
    // taken as at least 1, so that a zero does not divide.
    const auto widthOf = [max](int coins) { return static_cast<float>(coins) / std::max(max, 1) * MaxBarWidth; };
    _progressTween.Kill();
    // Starts from the smaller amount, so that a bank emptied since the last visit stands at its
    // present level at once instead of running backwards.
    ShowProgress(widthOf(std::min(previous, current)));
    if (previous < current) {
        _progressTween = Tweens::Value(this, widthOf(previous), widthOf(current), ProgressDuration,
                                       [this](float width) { ShowProgress(width); });
    }
    // The lock's marker goes once its amount is reached, and the moving count goes when the bank
    // is full, where the label at the bar's end already tells the maximum.
    _toOpenMarker->SetAnchoredX(widthOf(toOpen)).SetActive(!isReadyToOpen);
    _currentMarker->SetActive(!isFull);

    _openRay->SetActive(isReadyToOpen);
    _maxRay->SetActive(isFull);
    _bigRays->SetActive(isFull);
    _descriptionText->SetTerm(isFull ? "piggy.description_full" : "piggy.description");
}

void PiggyBankView::ShowProgress(float width) {
    // The fill stops at the whole bar, while the marker takes the width as it is. Holding 1200 of
    // 1000 puts it at 840, past the end, but Setup hides the marker of a full bank.
    _progress->FillAmount = std::min(width / MaxBarWidth, 1.0f);
    _currentMarker->SetAnchoredX(width);
}

void PiggyBankView::UpdateTimer(std::string_view text) {
    _timerText->SetText(text);
}

}  // namespace Code
