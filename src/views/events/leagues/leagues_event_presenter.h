#pragma once

#include "events/leagues/leagues_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class ClaimRewardViewController;
class LeaguesWinViewController;
class MetaStateMachine;

/// Puts the leagues on screen as the event asks: the week's table, its card's and start popup's figures, and the
/// week's result over the prize's window.
class LeaguesEventPresenter : public Service, public ILeaguesEventScreens {
public:
    void OpenWindow(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress) override;
    void FillCard(EventCardView& card, const LeaguesEventData& data, const LeagueData& league, int stars,
                  LeaguesEventStatus status) override;
    void SetStartPopup(EventPopupView& popup, const LeagueData& league) override;
    void ShowResult(const LeagueData& league, const LeagueData& result, int place, bool congratulates,
                    bool isGiftPaid) override;
    void ShowWinCard(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress, int prevWinPlace,
                     int prevPoints) override;
    void RemoveWinCard() override;

private:
    MetaStateMachine& _menu = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    LeaguesWinViewController& _winCard = Inject();
};

}  // namespace Code
