#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

/// Invites the player to the lava race: how many levels to win in a row, and the prize that the last ones share.
class LavaEventPopupView : public EventPopupView {
public:
    void Build();
    void Awake() override;
    using EventPopupView::Setup;
    void Setup(int levels, int coins);

private:
    void Translate();

    Handle<Label> _prizeAmountText;
    int _levels = 0;
};

}  // namespace Code
