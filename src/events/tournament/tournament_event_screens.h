#pragma once

#include <optional>

#include "content/configs/gift.h"
#include "foundation/prelude.h"

namespace Code {

class EventCardView;
class EventPopupView;
class TournamentBotsController;
class TournamentEvent;
struct ThemedEventData;
struct TournamentEventProgress;

/// What the tournament's gallery card shows.
struct TournamentCardFace {
    std::string ButtonTerm;
    int Stars = 0;
    /// The player's place has changed since the table was last seen.
    bool InFocus = false;
};

/// The tournament's own screens, as the event asks for them: its window, what its card and popups show, the place
/// reached over the prize's window, and the table's card on the win screen. The views implement it.
struct ITournamentEventScreens {
    virtual ~ITournamentEventScreens() = default;

    /// Opens the table on the menu, unless it is open already.
    virtual void OpenWindow(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress,
                            Ref<TournamentBotsController> bots, std::string enterType) = 0;
    virtual void FillCard(EventCardView& card, const TournamentCardFace& face) = 0;
    virtual void SetStartPopup(EventPopupView& popup) = 0;
    /// The popup of `key`, bare, for the end: cancelled if the owner is gone when it has loaded.
    virtual Promise<Handle<EventPopupView>> SpawnEndPopup(const std::string& key, const Owner& owner) = 0;
    /// Themes the end popup, without a timer, and shows the place the player finished in.
    virtual void SetEndPopup(EventPopupView& popup, const ThemedEventData& data, int place) = 0;
    /// Puts the place reached, with the gift of that size, over the prize's window, which is shown next; without a
    /// size the place goes alone, its gift paid already.
    virtual void ShowPrizePlace(int place, std::optional<GiftSize> gift) = 0;
    /// Puts the table around the player on the win screen, counting up the gain since `prevPoints` and the climb
    /// from `prevWinPlace`.
    virtual void ShowWinCard(Ref<TournamentEvent> event, Ref<TournamentEventProgress> progress, int prevWinPlace,
                             int prevPoints) = 0;
    virtual void RemoveWinCard() = 0;
};

}  // namespace Code
