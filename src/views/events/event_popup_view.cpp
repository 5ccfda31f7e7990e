#include "views/events/event_popup_view.h"

#include "events/event_theme.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/promise_extensions.h"
#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(EventPopupView);

void EventPopupView::Build() {
    BuildEventPopup();
}

Kit::Box EventPopupView::BuildEventPopup(std::string_view buttonName, std::string_view buttonTerm) {
    constexpr float HeroSize = 420;
    const auto popup = BuildPopup();
    popup.Layout->Padding.Top = 48;

    const Kit::PopupStageFrame stage = Kit::PopupStage(popup, Theme::Sky, {}, 560, HeroSize);
    _stage = stage.Back;
    _giftRect = _heroDisc = stage.Hero;
    _art.Build(stage.Hero, HeroSize);
    _timer = stage.Timer;

    Kit::Space(popup, 1);
    _titleText = Kit::Title(popup);
    _descriptionText = Kit::Paragraph(popup);
    const auto extras = Kit::Column(popup);
    _playButton = Kit::TextButton(popup, buttonName, buttonTerm);
    _exitButton = Kit::CloseButton(popup);
    _playButton->OnClick.Connect(this, OnPlayClicked);
    _exitButton->OnClick.Connect(this, OnExitClicked);
    return extras;
}

void EventPopupView::Setup(const ThemedEventData& data, Function<int()> endTimestamp) {
    _endTimestamp = std::move(endTimestamp);
    SetTheme(data.Theme, data.PopupPositions);
    _titleText->SetTerm(data.TitleTerm);
    _descriptionText->SetTerm(data.DescriptionTerm);
}

void EventPopupView::SetTheme(const EventTheme& theme, const EventArtPositionSettings& settings) {
    _stage->Gradient = CornerColors::Vertical(theme.TopGradient, theme.BottomGradient);
    _art.Show(theme, settings);
}

void EventPopupView::UpdateTimer(int currentTime) {
    if (!_endTimestamp) return;
    const std::string time = NumberExtensions::ToTimer(EventViewUtils::GetRemainingTime(_endTimestamp, currentTime));
    _timer->Caption->SetText(Format(Localization::Translate("event.ends_in"), time));
}

void EventPopupView::ShowGift(const Sprite& picture) {
    if (_giftPicture) _giftPicture->Sprite = picture;
}

Vector2 EventPopupView::ButtonPosition() const {
    return _playButton->Self().Position();
}

bool EventPopupView::CanDismiss() const {
    return _exitButton->Self().ActiveSelf();
}

Promise<bool> EventPopupView::Ask() {
    return _answer = Promise<bool>::Pending();
}

void EventPopupView::Answer(bool isPlay) {
    _giftPosition = _giftRect->WorldRect().Center();
    PromiseExtensions::ResolveAndClear(_answer, isPlay);
}

}  // namespace Code
