/*
 * Adds a star counter and a dot to the base event card; Build must run before the setters that use
 * them.
 */
#include "views/events/tournament/tournament_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TournamentEventCardView);

void TournamentEventCardView::Build() {
    EventCardView::Build();
    _stars = AddCounter("emoji/glowing-star", CounterSlot::BesideButton);
    _informerGo = Kit::Dot(_button->Self());
}

void TournamentEventCardView::SetData(Ref<EventCardData> data) {
    // The argument is moved from here, so the flag below is set through the Data member.
    EventCardView::SetData(std::move(data));
    Data->IsTournament = true;
}

void TournamentEventCardView::SetStars(int stars) {
    _stars->Caption->SetText(std::to_string(stars));
}

void TournamentEventCardView::SetFocusState(bool isInFocus) {
    SetInFocus(isInFocus);
    _informerGo->SetActive(isInFocus);
}

}  // namespace Code
