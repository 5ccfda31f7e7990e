#pragma once

#include "ui/view.h"

namespace Code {

/// The coin price that the premium-priced event lays over a premium level's card, with the time that it lasts.
class PremiumPricedEventPanelView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetCoins(int amount);
    /// Too few coins grey the price; its tap opens the bank.
    void SetPayable(bool payable);
    void UpdateTimer(std::string_view text);
    void ToggleCrown(bool isVisible) { _crown->SetActive(isVisible); }

private:
    Handle<Kit::PushButton> _button;
    Handle<Kit::Plate> _timer;
    Handle<Node> _crown;
};

}  // namespace Code
