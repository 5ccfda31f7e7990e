#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

/// The tournament's popup: at its start it invites to play, at its end it tells the place won.
class TournamentEventPopupView : public EventPopupView {
public:
    void Build();
    void SetupStartState();
    void SetupEndState(int place);

private:
    Handle<Kit::RewardIcon> _placeCard;
    Handle<Label> _placeText;
    Handle<Kit::PushButton> _okButton;
};

}  // namespace Code
