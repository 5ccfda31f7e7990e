/*
 * Declares the service behind ITournamentEventScreens, so that the event can ask for its screens
 * without knowing the views. It has no state beyond references to injected services. The end popup
 * takes two steps: SpawnEndPopup promises the popup, and SetEndPopup fills it once it is there.
 */
#pragma once

#include "events/tournament/tournament_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

// Forward declarations are enough for references; the source file needs the full types to call
// them.
class ClaimRewardViewController;
class EventPopupPresenter;
class MetaStateMachine;
class TournamentWinViewController;

/// Puts the tournament on screen as the event asks: its table, its card's and popups' figures, and the place over
/// the prize's window.
class TournamentEventPresenter : public Service, public ITournamentEventScreens {
public:
    void OpenWindow(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress,
                    Ref<TournamentBotsController> bots, std::string enterType) override;
    void FillCard(EventCardView& card, const TournamentCardFace& face) override;
    void SetStartPopup(EventPopupView& popup) override;
    Promise<Handle<EventPopupView>> SpawnEndPopup(const std::string& key, const Owner& owner) override;
    void SetEndPopup(EventPopupView& popup, const ThemedEventData& data, int place) override;
    void ShowPrizePlace(int place, std::optional<GiftSize> gift) override;
    void ShowWinCard(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress, int prevWinPlace,
                     int prevPoints) override;
    void RemoveWinCard() override;

private:
    // References cannot be bound again later, so these services have to outlive the presenter.
    MetaStateMachine& _menu = Inject();
    EventPopupPresenter& _popups = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    TournamentWinViewController& _winCard = Inject();
};

}  // namespace Code
