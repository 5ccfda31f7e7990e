/*
 * Supplies the shared standings card with the tournament's figures. AddWinView stores the event
 * and its progress before it calls the inherited Build, because the overrides read the title,
 * time, rivals and gifts from those two fields, and Forget empties both.
 */
#include "views/events/tournament/tournament_win_view_controller.h"

#include "events/tournament/tournament_event.h"
#include "events/tournament/tournament_utils.h"
#include "views/events/leagues/leagues_win_panel_view.h"

namespace Code {

REGISTER_SERVICE(TournamentWinViewController);

void TournamentWinViewController::AddWinView(Ref<TournamentEventProgress> progress, Ref<TournamentEvent> event,
                                             int prevWinPlace, int prevPoints) {
    _progress = std::move(progress);
    _tournamentEvent = std::move(event);
    Build(_progress->Place, prevWinPlace, _progress->EventPoints, prevPoints);
}

void TournamentWinViewController::Dress(LeaguesWinPanelView& panel) {
    panel.SetupTitle(_tournamentEvent->Data->TitleTerm);
}

std::string TournamentWinViewController::Timer() const {
    // Without an event, before AddWinView or after Forget, the time is an empty text.
    return _tournamentEvent ? _tournamentEvent->GetTimer() : std::string();
}

List<StandingsWinViewController::Entry> TournamentWinViewController::Bots() {
    List<Entry> bots;
    // Reads the progress directly, so it may run only between AddWinView and Forget.
    for (TournamentBotData& bot : _progress->TournamentBotsData) {
        bots.Add({TournamentUtils::GetCombinedName(bot, _assets), bot.EventPoints, bot.Place});
    }
    return bots;
}

const GiftReward* TournamentWinViewController::GiftOf(int place) const {
    return _tournamentEvent ? _tournamentEvent->GiftOf(place) : nullptr;
}

List<Ref<ICurrency>> TournamentWinViewController::GiftContents(int place) const {
    const GiftReward* gift = GiftOf(place);
    // A place without a gift gives an empty list, which the caller can walk without a check.
    return gift ? gift->Rewards : List<Ref<ICurrency>>();
}

void TournamentWinViewController::Forget() {
    _tournamentEvent = nullptr;
    _progress = nullptr;
}

}  // namespace Code
