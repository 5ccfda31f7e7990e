/*
 * Turns the event's requests into screens by handing each to the part that shows it. The window is
 * a state of the menu's state machine, the result and the win card go through their controllers,
 * and cards and popups arrive ready made, only to be filled in. It keeps no data between calls.
 */
#include "views/events/leagues/leagues_event_presenter.h"

#include "events/leagues/leagues_event.h"
#include "meta/meta_state_machine.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "views/events/leagues/leagues_claim_reward_pre_view.h"
#include "views/events/leagues/leagues_event_card_view.h"
#include "views/events/leagues/leagues_event_main_state.h"
#include "views/events/leagues/leagues_event_popup_view.h"
#include "views/events/leagues/leagues_win_view_controller.h"

namespace Code {

REGISTER_SERVICE(LeaguesEventPresenter, ILeaguesEventScreens);

void LeaguesEventPresenter::OpenWindow(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress) {
    // A call made while the window is already the current state is dropped, its event and progress
    // with it.
    if (_menu.IsIn<LeaguesEventMainState>()) return;
    _menu.Enter<LeaguesEventMainState>(LeaguesEventPayload{std::move(event), std::move(progress)});
}

void LeaguesEventPresenter::FillCard(EventCardView& card, const LeaguesEventData& data, const LeagueData& league,
                                     int stars, LeaguesEventStatus status) {
    // The cast is to a reference, so a card of any other class throws std::bad_cast here.
    auto& leagues = dynamic_cast<LeaguesEventCardView&>(card);
    leagues.SetLeague(data, league);
    leagues.SetStars(stars);
    leagues.SetStatus(status);
}

void LeaguesEventPresenter::SetStartPopup(EventPopupView& popup, const LeagueData& league) {
    dynamic_cast<LeaguesEventPopupView&>(popup).SetLeague(league);
}

void LeaguesEventPresenter::ShowResult(const LeagueData& league, const LeagueData& result, int place,
                                       bool congratulates, bool isGiftPaid) {
    _claimRewardView.SpawnPreView(Template<LeaguesClaimRewardPreView>("LeaguesClaimRewardPreView"), congratulates)
        ->Setup(league, result, place, isGiftPaid);
}

void LeaguesEventPresenter::ShowWinCard(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress, int prevWinPlace,
                                        int prevPoints) {
    // The controller takes the progress first and the event second, the reverse of the order here.
    _winCard.AddWinView(std::move(progress), std::move(event), prevWinPlace, prevPoints);
}

void LeaguesEventPresenter::RemoveWinCard() {
    _winCard.Cleanup();
}

}  // namespace Code
