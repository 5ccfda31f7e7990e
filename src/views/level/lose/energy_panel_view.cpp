#include "views/level/lose/energy_panel_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float FillInset = 8;
constexpr float FillMinX = 0;
constexpr float FillMaxX = 250 - 2 * FillInset;
constexpr float StickWidth = 4;
constexpr float StickPaddingX = FillInset - StickWidth;
constexpr float DimmedAlpha = 0.3f;

}  // namespace

void EnergyPanelView::Build() {
    Kit::Place(this).Size(250, 100);
    const auto button = Kit::BareButton(this, "Hearts").Fill();
    _button = button;
    const auto pill = Kit::Pill(button, "emoji/red-heart").Fill();
    _energyIcon = pill->Icon;
    _progressText = pill->Caption;

    const auto mask = Kit::Clip(pill).Size(FillMaxX, 76).Left(FillInset).AtY(4);
    Kit::Rounded(mask, Color::Hex(0xFFE3E6), Theme::FullyRound).Width(FillMaxX).Left();
    _fillMask = mask;
    _stick = Kit::Rounded(pill, Color::Hex(0xFFCDD2), Theme::FullyRound).Size(StickWidth, 24).Left().AtY(4);
    _energyIcon->Self().SetAsLastSibling();
    _progressText->Self().SetAsLastSibling();

    const auto plus = Kit::Circle(pill, 44, Theme::Green).Left(52).Bottom(8);
    Kit::Icon(plus, "glyph/plus-bold", 28);
    _plus = plus.Hidden();
    _timer = Kit::TimerPlate(this, Theme::Paper, 56).AtY(-72).Hidden();
}

void EnergyPanelView::Awake() {
    _button->OnClick.Connect(this, OnClick);
}

void EnergyPanelView::SetProgress(int currentEnergy, int maxEnergy, bool isEnough) {
    const bool isFull = currentEnergy >= maxEnergy;
    const float share = isFull ? 1 : static_cast<float>(currentEnergy) / maxEnergy;
    const float width = FillMinX + share * (FillMaxX - FillMinX);
    _fillMask->SetWidth(width);
    _stick->SetAnchoredX(width + StickPaddingX);
    _timer->SetActive(!isFull);
    _plus->SetActive(!isFull);
    _energyIcon->Color.A = isEnough ? 1 : DimmedAlpha;
    if (isFull) {
        _progressText->SetTerm("hearts.full");
    } else {
        _progressText->SetText(Format("{0}/{1}", currentEnergy, maxEnergy));
    }
}

void EnergyPanelView::SetTimer(std::string_view text) {
    _timer->Caption->SetText(text);
}

}  // namespace Code
