#pragma once

#include "ui/view.h"

namespace Code {

/// The coin price that the premium-priced event lays over a premium level's card, with the time that it lasts. Each
/// mark keeps a place of its own on the card: the crown in its upper right corner, the price on its foot and the time
/// just above that, so that the corner at the upper left stays the level's own, for its difficulty.
class PremiumPricedEventPanelView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetCoins(int amount);
    /// Too few coins grey the price; its tap opens the bank.
    void SetPayable(bool payable);
    void UpdateTimer(std::string_view text);
    void ToggleCrown(bool isVisible) { _crownWanted = isVisible; }
    /// The crown gives way where that mark of the card, its difficulty in a long word, reaches into its corner.
    void KeepCrownClearOf(Handle<Node> mark) { _crownClearOf = mark; }
    /// The timer and the price give way, each whole, while that button floating over the list covers them.
    void KeepBadgesClearOf(Handle<Node> cover) { _badgesClearOf = cover; }

private:
    void LateUpdate() override;

    Handle<Kit::PushButton> _button;
    Handle<Kit::Plate> _price;
    Handle<Kit::Plate> _timer;
    Handle<Node> _crown;
    Handle<Node> _crownClearOf;
    Handle<Node> _badgesClearOf;
    Handle<CanvasGroup> _priceCanvasGroup;
    Handle<CanvasGroup> _timerCanvasGroup;
    bool _crownWanted = true;
};

}  // namespace Code
