#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class EventEnergyMainView;
class ICurrency;

/// The travel event's energy and three ways to more of it: a full refill, one unit, and a free unit on a timer.
/// It only shows and reports; the travel window charges and grants.
class InfiniteEnergyOfferPopupView : public PopupWindow {
public:
    Event<> OnExit;
    Event<> OnMaxEnergyClicked;
    Event<> OnOneEnergyClicked;
    Event<> OnFreeEnergyClicked;
    /// Where bought energy starts its flight.
    Handle<Node> MaxButtonRect;
    Handle<Node> OneButtonRect;

    void Build();

    void SetupEnergyView(int energy, int max);
    void UpdateEnergy(int energy);
    void UpdateEnergyTimer(std::string_view timer, int energy, int max, bool isInfinite);
    /// A price beyond the coins is greyed, with the plus that says a tap opens the bank.
    void SetMaxEnergyPrice(const ICurrency& price, bool payable);
    void SetOneEnergyPrice(const ICurrency& price, bool payable);
    /// With a full bar there is nothing to buy: both refills say so, grey and with no plus, in place of their prices.
    void SetEnergyFull();
    void SetFreeEnergyClaim();
    void SetFreeEnergyClaimDisabled();
    void UpdateFreeEnergyTimer(std::string_view timer);
    Promise<> ShowView() { return Show(); }
    Promise<> HideView() { return Hide(); }
    void Cleanup();

private:
    Handle<EventEnergyMainView> _energyView;
    Handle<Kit::PushButton> _maxButton;
    Handle<Kit::PushButton> _oneButton;
    Handle<Kit::PushButton> _freeButton;
};

}  // namespace Code
