#include "views/events/tournament/tournament_event_popup_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventPopupView);

void TournamentEventPopupView::Build() {
    const auto extras = BuildEventPopup();
    _placeText = Kit::Text(extras, {}, Theme::Title.In(Theme::Blue.Face));
}

void TournamentEventPopupView::SetupStartState() {
    _placeText->SetActive(false);
    _timer->SetActive(true);
    _exitButton->SetActive(true);
    _playButton->Caption->SetTerm("common.play");
}

void TournamentEventPopupView::SetupEndState(int place) {
    _placeText->SetActive(true);
    _placeText->SetText(Format(Localization::Translate("tournament.you_place"), place));
    _descriptionText->SetTerm("tournament.end");
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    _playButton->Caption->SetTerm("common.ok");
}

}  // namespace Code
