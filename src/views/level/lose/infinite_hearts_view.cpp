/*
 * Builds a popup with a heart, a timer plate and a description, and later writes the time text it
 * is handed without counting anything itself. Both buttons raise OnConfirmClick, so a listener
 * can't tell them apart.
 */
#include "views/level/lose/infinite_hearts_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {

REGISTER_TEMPLATE(InfiniteHeartsView);

void InfiniteHeartsView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "hearts.infinite.title");
    Kit::Hero(popup, Lives::TopBarHeart(), Theme::Red);
    _timerText = Kit::TimerPlate(popup, Theme::Mist)->Caption;
    Kit::Paragraph(popup, "hearts.infinite.description");
    Kit::TextButton(popup, "Ok", "common.ok")->OnClick.Connect(this, OnConfirmClick);
    Kit::CloseButton(popup)->OnClick.Connect(this, OnConfirmClick);
}

void InfiniteHeartsView::UpdateTimer(std::string_view time) {
    _timerText->SetText(time);
}

}  // namespace Code
