#include "views/level/lose/energy_panel_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

constexpr float Height = 100;
constexpr float FillInset = 8;
constexpr float FillMinX = 0;
constexpr float FillMaxX = EnergyPanelView::Width - 2 * FillInset;
constexpr float DimmedAlpha = 0.3f;
constexpr Color FillTint = Color::Hex(0xFFF6F7);
constexpr float HeartSize = 64;
constexpr float HeartLeft = 18;
constexpr float TextLeft = 88;
constexpr float PlusSize = 48;
constexpr float PlusInset = 12;
constexpr float TextRight = PlusSize + PlusInset + 6;
/// The heart narrows to its point below its middle, where the timer may start a little under it.
constexpr float TimerLeft = HeartLeft + HeartSize - 12;
constexpr float TimerRight = 8;
constexpr Theme::TextStyle TimerStyle{38, FontWeight::Bold, Theme::Ink};
constexpr float TimerHeight = 42;
/// Where the count sits while the timer is shown below it, and where both sit in the middle of the pill: the timer
/// clear of the pill's lip, and the plus above its line, so that a long timer passes under it.
constexpr float CountHeight = 50;
constexpr float CountRaised = 18;
constexpr float TimerLowered = -21;
constexpr float PlusRaised = 19;

}  // namespace

void EnergyPanelView::Build() {
    Kit::Place(this).Size(Width, Height);
    const auto button = Kit::BareButton(this, "Hearts").Fill();
    _button = button;
    const auto pill = Kit::Pill(button, Lives::TopBarHeart()).Fill();
    _energyIcon = pill->Icon;
    _progressText = pill->Caption;

    // The fill is a soft tint inside the pill's white, so that the pill still reads as white with a heart and a
    // number; it is round at both ends however far it reaches, as the pill around it is.
    _fill = Kit::Rounded(pill, FillTint, Theme::FullyRound)
                .Size(FillMaxX, Height - 2 * FillInset - 8)
                .Left(FillInset)
                .AtY(4);
    _energyIcon->Self().SetAsLastSibling();
    Kit::Place(_energyIcon->Self()).Size(HeartSize).Left(HeartLeft);
    _progressText->Self().SetAsLastSibling();

    // The timer is a line under the count and the plus, which stand on one line above it, so that a language that
    // spells its units out still has the pill's width from the heart on. It is inked as the count is, a little
    // smaller, to be read at a glance.
    const auto timer = Kit::Text(pill, {}, TimerStyle).FillWidth(TimerLeft, TimerRight).Height(TimerHeight);
    _timerText = timer.Hidden();
    const auto plus = Kit::Circle(pill, PlusSize, Theme::Green).Right(PlusInset).AtY(PlusRaised);
    Kit::Icon(plus, "glyph/plus-bold", 32);
    _plus = plus.Hidden();
}

Handle<Node> EnergyPanelView::Icon() const {
    return _energyIcon->Self();
}

void EnergyPanelView::Awake() {
    _button->OnClick.Connect(this, OnClick);
}

void EnergyPanelView::SetProgress(int currentEnergy, int maxEnergy, bool isEnough) {
    const bool isFull = currentEnergy >= maxEnergy;
    const float share = isFull ? 1 : static_cast<float>(currentEnergy) / maxEnergy;
    const float width = FillMinX + share * (FillMaxX - FillMinX);
    // Never narrower than it is tall, where its round ends would no longer meet.
    _fill->SetWidth(std::max(width, _fill->Height()));
    _fill->SetActive(width > 0);
    _timerText->SetActive(!isFull);
    _plus->SetActive(!isFull);
    Kit::Place(_progressText->Self())
        .FillWidth(TextLeft, isFull ? 24 : TextRight)
        .Height(isFull ? Height - 16 : CountHeight)
        .AtY(isFull ? 4 : CountRaised);
    Kit::Place(_timerText->Self()).AtY(TimerLowered);
    _energyIcon->Color.A = isEnough ? 1 : DimmedAlpha;
    if (isFull) {
        _progressText->SetTerm("hearts.full");
    } else {
        _progressText->SetText(Format("{0}/{1}", currentEnergy, maxEnergy));
    }
}

void EnergyPanelView::SetTimer(std::string_view text) {
    _timerText->SetText(text);
}

}  // namespace Code
