#include "views/events/common/event_progression_level_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

/// The least size of the stop's words that still reads at the type scale's smallest on a stop drawn small, on a road
/// drawn at its smallest.
constexpr float SmallStopTextSize =
    Theme::LeastTextSize / (EventProgressionLevelView::SmallViewRatio * EventProgressionLevelView::LeastFit);
constexpr float LevelSizeTextSize = SmallStopTextSize + 2;
constexpr float DifficultyPlateHeight = Kit::BadgeHeightFor(SmallStopTextSize + 2);

}  // namespace

REGISTER_TEMPLATE(EventProgressionLevelView);

void EventProgressionLevelView::Build() {
    Kit::Place(this).Size(Size);
    _difficultyCircle = Kit::Circle(this, 2 * Reach, Theme::Red);
    Kit::Circle(this, Size, Theme::White);
    _fillCircle = Kit::Ring(this, Size - 16);
    _levelNumberText = Kit::Text(this, {}, Theme::Display).Width(200).At(0, 20);
    // The road draws the stops beside the current one smaller: their words stay readable there.
    _levelSizeText = Kit::Text(this, {}, Theme::Small.Sized(LevelSizeTextSize)).Width(244).At(0, -72);
    _checkmark = Kit::Circle(this, Size - 16, Theme::Green);
    Kit::Icon(_checkmark, "glyph/check-bold", 180);
    _difficultyPlate = Kit::Badge(this, {}, Theme::Red, DifficultyPlateHeight).AtY(-Size / 2);
    _giftIcon = Kit::Icon(this, {}, 170).At(Size * 0.52f, Size * 0.26f);
}

void EventProgressionLevelView::ShowOpen(int number, const Sprite& gift) {
    SetOpen(true);
    _levelNumberText->SetText(std::to_string(number));
    _giftIcon->Sprite = gift;
}

void EventProgressionLevelView::ShowCompleted() {
    SetOpen(false);
    SetDifficultyEnabled(false);
    SetFill(0);
}

void EventProgressionLevelView::SetOpen(bool isOpen) {
    _checkmark->SetActive(!isOpen);
    _levelNumberText->SetActive(isOpen);
    _levelSizeText->SetActive(isOpen);
    _giftIcon->SetActive(isOpen);
}

void EventProgressionLevelView::SetFill(float fill) {
    _fillCircle->Fill->FillAmount = fill;
}

void EventProgressionLevelView::SetLevelSize(Color color, std::string_view term) {
    _levelSizeText->Color = color;
    _levelSizeText->SetTerm(term);
}

void EventProgressionLevelView::SetDifficulty(Color color, std::string_view term) {
    _difficultyCircle->Color = _difficultyPlate->Face->Color = color;
    _difficultyPlate->Caption->SetTerm(term);
}

void EventProgressionLevelView::SetDifficultyEnabled(bool active) {
    _difficultyCircle->SetActive(active);
    _difficultyPlate->SetActive(active);
}

}  // namespace Code
