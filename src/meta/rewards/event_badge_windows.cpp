/*
 * Builds and drives the popups and the panel that show an event's badge or progress. The two badge
 * popups share one pattern: Build makes the nodes, Awake wires the buttons to the public events,
 * and Show enables the window, fills it and returns the promise of its showing. The widget is
 * steered from outside: Setup gives the title, SetIsActive decides whether it is seen, and
 * SetState swaps the timer and play button for the completed mark. Awake uses handles that Build
 * fills, so Build has to come first.
 */
#include "meta/rewards/event_badge_windows.h"

#include "foundation/utils/datetime_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(EventBadgeView);
REGISTER_TEMPLATE(EventRewardBadgeView);
REGISTER_TEMPLATE(EventWidget);
REGISTER_TEMPLATE(CupAnimationView);

void EventBadgeView::Build() {
    const auto popup = BuildPopup();
    _titleText = Kit::Title(popup);
    _image = Kit::Hero(popup, {}, Theme::Gold, 360);
    _dateText = Kit::Text(popup, {}, Theme::Body);
    _exitButton = Kit::TextButton(popup, "Close", "rewards_tab.close", Theme::Blue);
}

void EventBadgeView::Awake() {
    _exitButton->OnClick.Connect(this, OnExitClick);
    PopupWindow::Awake();
}

Promise<> EventBadgeView::Show(const Sprite& sprite, std::string_view term, int rewardTimestamp) {
    Enable();
    _image->Sprite = sprite;
    _titleText->SetTerm(term);
    const DateTime date = DateTime::FromUnix(rewardTimestamp);
    // In figures, in the order the language writes a day: 1/3/2027 is the 3rd of January in English.
    _dateText->SetText(
        Format(Localization::Translate("rewards_tab.badge_date"), date.Day(), date.Month(), date.Year()));
    return PopupWindow::Show();
}

Promise<> EventBadgeView::Hide() {
    // The window is disabled only after the wait, or it would vanish before its hiding had played.
    co_await PopupWindow::Hide();
    Disable();
}

void EventRewardBadgeView::Build() {
    const auto popup = BuildPopup();
    _bgButton = popup.BackgroundButton();
    _titleText = Kit::Title(popup, "rewards_tab.badge_reward_title");
    _badgeImage = Kit::Hero(popup, {}, Theme::Gold, 360);
    _descriptionText = Kit::Paragraph(popup).Width(760).Height(150);
    _startButton = Kit::TextButton(popup, "Continue");
}

void EventRewardBadgeView::Awake() {
    _startButton->OnClick.Connect(this, OnContinueClick);
    // A tap on the background raises the same event as the button, so a listener can't tell the
    // two apart.
    _bgButton->OnClick.Connect(this, OnContinueClick);
    Localization::OnLanguageChanged().Connect(this, &EventRewardBadgeView::Translate);
    Translate();
    PopupWindow::Awake();
}

// SetDescriptionTerm only stores its term; the new words reach the label here, at the next Show or
// change of language.
void EventRewardBadgeView::Translate() {
    _descriptionText->SetTerm(_descriptionCustomTerm.empty() ? "rewards_tab.badge_reward_description"
                                                             : std::string_view(_descriptionCustomTerm));
}

Promise<> EventRewardBadgeView::Show(const Sprite& sprite, bool isBadgesState) {
    Enable();
    _badgeImage->Sprite = sprite;
    _startButton->Caption->SetTerm(isBadgesState ? "achievements.info_ok" : "rewards_tab.badge_rewards");
    Translate();
    return PopupWindow::Show();
}

Promise<> EventRewardBadgeView::Hide() {
    return PopupWindow::Hide();
}

void EventWidget::Build() {
    const auto card = Kit::Card(Kit::Place(this).Size(500, 260)).Fill();
    _rootObject = card;
    _titleText = Kit::Text(card, {}, Theme::Strong).FillWidth(24).Top(24);
    const auto timer = Kit::TimerPlate(card, Theme::Mist, 64).Left(24).Bottom(30);
    _timerGo = timer;
    _timerText = timer->Caption;
    _button = Kit::SmallButton(card, "Play", "common.play").Width(200).Right(24).Bottom(24);
    const auto done = Kit::Row(card, 10).HugWidth().Height(80).Bottom(30);
    _completedGo = done;
    Kit::Icon(Kit::Circle(done, 56, Theme::Green), "glyph/check-bold", 34);
    Kit::Text(done, "achievements.completed", Theme::Small.In(Theme::Green));
}

void EventWidget::Awake() {
    _button->OnClick.Connect(this, OnButtonClick);
    Localization::OnLanguageChanged().Connect(this, &EventWidget::Translate);
    SetState(false);
    // The whole panel stays unseen until SetIsActive(true), whatever SetState has chosen inside
    // it.
    _rootObject->SetActive(false);
}

void EventWidget::Setup(std::string_view titleTerm) {
    _titleTerm = titleTerm;
    Translate();
}

void EventWidget::Translate() {
    // The language may change before Setup has given a term, and then the label is left alone.
    if (!_titleTerm.empty()) _titleText->SetTerm(_titleTerm);
}

void EventWidget::SetIsActive(bool isActive) {
    _rootObject->SetActive(isActive);
}

// The timer and the button are shown exactly when the completed row is not. The flag is kept for
// SetTimeText: after SetState(true) a late tick changes nothing, and after SetState(false) the
// next one writes again.
void EventWidget::SetState(bool isComplete) {
    _isComplete = isComplete;
    _button->SetActive(!isComplete);
    _timerGo->SetActive(!isComplete);
    _completedGo->SetActive(isComplete);
}

void EventWidget::SetTimeText(const std::string& timeText) {
    if (!_isComplete) _timerText->SetText(timeText);
}

void CupAnimationView::Build() {
    _cupRect = Kit::Icon(Kit::Place(this).Size(300), {}, 300);
}

}  // namespace Code
