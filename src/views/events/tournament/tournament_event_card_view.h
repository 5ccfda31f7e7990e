#pragma once

#include "views/events/event_card_view.h"

namespace Code {

/// The tournament's card: the player's points, and a mark while a change of place is unseen.
class TournamentEventCardView : public EventCardView {
public:
    void Build();
    void SetData(Ref<EventCardData> data) override;

    void SetStars(int stars);
    void SetFocusState(bool isInFocus);

private:
    Handle<Kit::Plate> _stars;
    Handle<Node> _informerGo;
};

}  // namespace Code
