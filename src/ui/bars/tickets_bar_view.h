#pragma once

#include "engine/tween/tween.h"
#include "ui/bars/currency_bar_view.h"

namespace Code {

/// The tickets counter, 250 x 100, with a gift box that hops while there is something to claim.
class TicketsBarView : public CurrencyBarView {
public:
    void Build();

    void SetTickets(std::string_view text) { SetAmount(text); }
    void TogglePlus(bool isVisible);
    void ToggleGift(bool isVisible);

private:
    Handle<Node> _giftGo;
    Handle<Node> _giftboxRt;
    Handle<Node> _glowRt;
    Tween _sequence;
    Tween _glowTween;
};

}  // namespace Code
