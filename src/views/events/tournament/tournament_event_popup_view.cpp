#include "views/events/tournament/tournament_event_popup_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventPopupView);

void TournamentEventPopupView::Build() {
    const auto extras = BuildEventPopup();
    _placeText = Kit::Text(extras, {}, Theme::Title.In(Theme::Blue.Face));
    _okButton = Kit::TextButton(extras, "Ok", "common.ok");
    _okButton->OnClick.Connect(this, OnExitClicked);
}

void TournamentEventPopupView::SetupStartState() {
    _placeText->SetActive(false);
    _timer->SetActive(true);
    _exitButton->SetActive(true);
    _playButton->SetActive(true);
    _okButton->SetActive(false);
}

void TournamentEventPopupView::SetupEndState(int place) {
    _placeText->SetActive(true);
    _placeText->SetText(Localization::TranslateCount("tournament.you_place", place));
    _descriptionText->SetTerm("tournament.end");
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    _playButton->SetActive(false);
    _okButton->SetActive(true);
}

}  // namespace Code
