#include "views/events/tournament/tournament_event_popup_view.h"

#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventPopupView);

void TournamentEventPopupView::Build() {
    const auto extras = BuildEventPopup();
    // At the end the place stands in words, under its medal on a card where the place has one: a place past the
    // medals wins nothing, and shows no medal that would say it did.
    _placeCard = Kit::RewardCard(extras, {}, {}, 240, Theme::Mist);
    _placeText = Kit::Text(extras, {}, Theme::Heading).Height(Theme::Heading.Size * 1.3f).Named("Place");
    _okButton = Kit::TextButton(extras, "Ok", "common.ok");
    _okButton->OnClick.Connect(this, OnExitClicked);
}

void TournamentEventPopupView::SetupStartState() {
    ShowHeroAccents(true);
    _placeCard->SetActive(false);
    _placeText->SetActive(false);
    _timer->SetActive(true);
    _exitButton->SetActive(true);
    _playButton->SetActive(true);
    _okButton->SetActive(false);
}

void TournamentEventPopupView::SetupEndState(int place) {
    // The trophy keeps its party only for a place on the podium.
    ShowHeroAccents(EventViewUtils::HasPlaceMedal(place));
    _placeCard->SetActive(EventViewUtils::HasPlaceMedal(place));
    _placeCard->Show(EventViewUtils::PlaceMedal(place), {});
    _placeText->SetActive(true);
    _placeText->SetText(Localization::TranslateCount("tournament.you_place", place));
    _descriptionText->SetTerm("tournament.end");
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    _playButton->SetActive(false);
    _okButton->SetActive(true);
}

}  // namespace Code
