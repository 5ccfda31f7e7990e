#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

class EventCardView;
class EventPopupView;
class PassEvent;
struct PassEventData;
struct PassEventProgress;

/// What the pass's gallery card shows.
struct PassCardFace {
    /// The stage whose number the window shows, a star for the first.
    int Stage = 0;
    /// A reached stage waits to be claimed: the card stands in focus, with the event's button.
    bool HasClaims = false;
    std::string ButtonTerm;
};

/// The pass event's own screens, as the event asks for them: its window, what its card and popups show, the card's
/// look once the track is done, and its button on the win screen. The views implement it.
struct IPassEventScreens {
    virtual ~IPassEventScreens() = default;

    /// Opens the pass's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<PassEvent> event, Ref<PassEventProgress> progress, std::string enterType) = 0;
    virtual void FillCard(EventCardView& card, const PassCardFace& face) = 0;
    /// The start popup invites with the start's texts, the end popup pays with the end's, which speak of its `gifts`,
    /// the cards that it pays, as one or as many.
    virtual void FillPopup(EventPopupView& popup, const PassEventData& data, int gifts) = 0;
    /// Marks the card done, with `buttonTerm` on its button, and moves it to its place in the gallery.
    virtual void ShowCardCompleted(EventCardView& card, const std::string& buttonTerm) = 0;

    /// Resolves once the win screen's button can be made.
    virtual Promise<> LoadWinButton() = 0;
    /// Puts the pass's button among the win screen's event buttons, or sets the one there, while a win screen stands;
    /// `hasClaims` while a reached stage's gift waits in its window.
    virtual void ShowWinButton(Ref<PassEvent> event, const Sprite& icon, const std::string& term, bool hasClaims) = 0;
    /// Takes the button off the win screen, if it is this event's.
    virtual void RemoveWinButton(const PassEvent& event) = 0;
};

}  // namespace Code
