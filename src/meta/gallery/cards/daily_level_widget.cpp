#include "meta/gallery/cards/daily_level_widget.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(DailyLevelWidget);

namespace {

constexpr float LockNoticeRoom = 170;

}  // namespace

void DailyLevelWidget::Build() {
    const auto card = BuildCard(Theme::Orchid, nullptr, "daily_card.title");
    BuildLeaf();

    const auto completed = Kit::Row(card, 16).Size(470, 124).Left(50).Bottom(36).Aligned(Kit::Align::Left);
    _completedGo = completed;
    Kit::Icon(Kit::Circle(completed, 76, Theme::Green), "glyph/check-bold", 48);
    Kit::Text(completed, "daily_card.completed", Theme::Strong.In(Theme::White)).Grow();

    const auto locked = Kit::Group(card, "Locked").Size(460, 200).Left(50).Bottom(56);
    _lockedGo = locked;
    Kit::Rounded(locked, Theme::Shade, 40);
    Kit::Icon(locked, "emoji/locked", 96).Left(20);
    _completeLevelsText = Kit::Paragraph(locked, {}, Theme::Strong.Sized(42).In(Theme::White))
                              .Height(LockNoticeRoom)
                              .Width(310)
                              .Left(130)
                              .TextAligned(TextAlign::Left);
}

/// A leaf of a tear-off calendar.
void DailyLevelWidget::BuildLeaf() {
    const auto leaf = Kit::Card(_heroDisc, Theme::Paper, 40).Size(230, 250).At(0, 0).Rotated(-6);
    const auto head = Kit::Rounded(leaf, Theme::Red, 40).Height(84).Top();
    Kit::Solid(head, Theme::Red).Height(42).Bottom();
    _monthText = Kit::Text(head, {}, Theme::Small.Sized(40).In(Theme::White)).Fill(14);
    _dateText = Kit::Text(leaf, {}, Theme::Display).FillWidth(14).AtY(-36);
    Kit::Icon(_heroDisc, "emoji/sparkles", 110).At(-135, -105);
}

/// Hidden until the gallery has today's level to show on it.
void DailyLevelWidget::Awake() {
    Self().SetActive(false);
    Localization::OnLanguageChanged().Connect(this, &DailyLevelWidget::Translate);
    SetState(false, false);
    Translate();
}

CardViewType DailyLevelWidget::Type() const {
    return _isTodaysLevelComplete ? CardViewType::DailyLevelCompleted : CardViewType::DailyLevel;
}

void DailyLevelWidget::SetState(bool isComplete, bool isAvailable) {
    ResetIsShowed();
    _isTodaysLevelComplete = isComplete;
    _button->SetActive(isAvailable && !isComplete);
    _timer->SetActive(isAvailable || isComplete);
    _completedGo->SetActive(isComplete);
    _lockedGo->SetActive(!isAvailable && !isComplete);
    _button->Interactable = isAvailable;
    _bgButton->Interactable = isAvailable;
    // Locked, the card plays nothing, yet a tap on it is answered: it shakes over the notice of what opens it.
    _bgButton->ShakesWhileLocked = !isAvailable && !isComplete;
}

void DailyLevelWidget::SetLevelsCondition(int levels) {
    _levels = levels;
    Translate();
}

void DailyLevelWidget::SetDateText(std::string_view monthTerm, std::string_view day) {
    _monthText->SetTerm(monthTerm);
    _dateText->SetText(day);
}

void DailyLevelWidget::SetTimeText(const std::string& timeText) {
    _timer->Caption->SetText(_isTodaysLevelComplete ? Format(Localization::Translate("daily_card.next"), timeText)
                                                    : timeText);
}

/// The notice is as tall as its lines, so that it sits in the middle of the lock; one too long for the lock shrinks.
void DailyLevelWidget::Translate() {
    _completeLevelsText->SetText(Localization::TranslateCount("daily_card.locked", _levels));
    _completeLevelsText->Self().SetHeight(std::min(_completeLevelsText->PreferredHeight(), LockNoticeRoom));
}

}  // namespace Code
