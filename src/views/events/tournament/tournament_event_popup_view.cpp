#include "views/events/tournament/tournament_event_popup_view.h"

#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventPopupView);

void TournamentEventPopupView::Build() {
    const auto extras = BuildEventPopup();
    // At the end the place stands as every result does: its medal on a card, and in words under it, which may reach
    // past the card's sides.
    _placeCard = Kit::RewardCard(extras, {}, {}, 240, Theme::Mist);
    _placeCard->Amount->Self().SetWidth(720);
    _okButton = Kit::TextButton(extras, "Ok", "common.ok");
    _okButton->OnClick.Connect(this, OnExitClicked);
}

void TournamentEventPopupView::SetupStartState() {
    _placeCard->SetActive(false);
    _timer->SetActive(true);
    _exitButton->SetActive(true);
    _playButton->SetActive(true);
    _okButton->SetActive(false);
}

void TournamentEventPopupView::SetupEndState(int place) {
    _placeCard->SetActive(true);
    _placeCard->Show(EventViewUtils::PlaceMedal(place), Localization::TranslateCount("tournament.you_place", place));
    _descriptionText->SetTerm("tournament.end");
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    _playButton->SetActive(false);
    _okButton->SetActive(true);
}

}  // namespace Code
