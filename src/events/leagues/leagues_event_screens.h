#pragma once

#include "foundation/prelude.h"

namespace Code {

class EventCardView;
class EventPopupView;
class LeaguesEvent;
enum class LeaguesEventStatus;
struct LeagueData;
struct LeaguesEventData;
struct LeaguesEventProgress;

/// The leagues' own screens, as the event asks for them: the week's table, what its card and start popup show, the
/// week's result over the prize's window, and the table's card on the win screen. The views implement it.
struct ILeaguesEventScreens {
    virtual ~ILeaguesEventScreens() = default;

    /// Opens the week's table on the menu, unless it is open already.
    virtual void OpenWindow(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress) = 0;
    virtual void FillCard(EventCardView& card, const LeaguesEventData& data, const LeagueData& league, int stars,
                          LeaguesEventStatus status) = 0;
    virtual void SetStartPopup(EventPopupView& popup, const LeagueData& league) = 0;
    /// Puts the place reached and the league it leads to over the prize's window, which is shown next; it
    /// congratulates unless the player goes down. A result told again after a quit says that its gift, paid then, is
    /// the player's already.
    virtual void ShowResult(const LeagueData& league, const LeagueData& result, int place, bool congratulates,
                            bool isGiftPaid) = 0;
    /// Puts the table around the player on the win screen, counting up the gain since `prevPoints` and the climb
    /// from `prevWinPlace`.
    virtual void ShowWinCard(Ref<LeaguesEvent> event, Ref<LeaguesEventProgress> progress, int prevWinPlace,
                             int prevPoints) = 0;
    virtual void RemoveWinCard() = 0;
};

}  // namespace Code
