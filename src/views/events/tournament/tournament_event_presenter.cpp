/*
 * Carries the tournament event's requests to the screens: each call goes on to an injected service
 * or to a view that the caller passes in, and nothing is remembered here between calls. The table
 * opens as a state of the menu's state machine, popups are spawned by the popup presenter, and the
 * win card is kept by its own controller until it is removed. Views arrive under their general
 * types and are cast to the tournament's own.
 */
#include "views/events/tournament/tournament_event_presenter.h"

#include "events/tournament/tournament_bots_controller.h"
#include "events/tournament/tournament_event.h"
#include "meta/meta_state_machine.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "views/events/event_popup_presenter.h"
#include "views/events/tournament/tournament_claim_reward_pre_view.h"
#include "views/events/tournament/tournament_event_card_view.h"
#include "views/events/tournament/tournament_event_main_state.h"
#include "views/events/tournament/tournament_event_popup_view.h"
#include "views/events/tournament/tournament_win_view_controller.h"

namespace Code {

REGISTER_SERVICE(TournamentEventPresenter, ITournamentEventScreens);

void TournamentEventPresenter::OpenWindow(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress,
                                          Ref<TournamentBotsController> bots, std::string enterType) {
    // A second request while the table is open is dropped with its arguments, so the open state
    // keeps the payload it was entered with.
    if (_menu.IsIn<TournamentEventMainState>()) return;
    _menu.Enter<TournamentEventMainState>(
        TournamentEventPayload{std::move(event), std::move(progress), std::move(bots), std::move(enterType)});
}

void TournamentEventPresenter::FillCard(EventCardView& card, const TournamentCardFace& face) {
    // A cast to a reference throws std::bad_cast on a mismatch, so the caller must pass a card
    // built as the tournament's.
    auto& tournament = dynamic_cast<TournamentEventCardView&>(card);
    tournament.SetButtonTerm(face.ButtonTerm);
    tournament.SetStars(face.Stars);
    tournament.SetFocusState(face.InFocus);
}

void TournamentEventPresenter::SetStartPopup(EventPopupView& popup) {
    dynamic_cast<TournamentEventPopupView&>(popup).SetupStartState();
}

Promise<Handle<EventPopupView>> TournamentEventPresenter::SpawnEndPopup(const std::string& key, const Owner& owner) {
    return _popups.Spawn(key, owner);
}

void TournamentEventPresenter::SetEndPopup(EventPopupView& popup, const ThemedEventData& data, int place) {
    popup.Setup(data, {});
    // Comes after the general setup, so that its end text, hidden timer and single button have the
    // last word.
    dynamic_cast<TournamentEventPopupView&>(popup).SetupEndState(place);
}

void TournamentEventPresenter::ShowPrizePlace(int place, std::optional<GiftSize> gift) {
    // A place without a gift still gets its pre-view, with an empty sprite for the icon.
    _claimRewardView.SpawnPreView(Template<TournamentClaimRewardPreView>("TournamentClaimRewardPreView"))
        ->Setup(place, gift ? _claimRewardView.GiftIcon(*gift) : Sprite());
}

void TournamentEventPresenter::ShowWinCard(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress,
                                           int prevWinPlace, int prevPoints) {
    _winCard.AddWinView(std::move(progress), std::move(event), prevWinPlace, prevPoints);
}

void TournamentEventPresenter::RemoveWinCard() {
    _winCard.Cleanup();
}

}  // namespace Code
