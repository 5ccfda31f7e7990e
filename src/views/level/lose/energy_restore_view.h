#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class AdButton;
class CoinsBarView;
class EnergyPanelView;

/// One way to refill: so many hearts, above a button with the price.
class EnergyRestoreItemView : public Behaviour {
public:
    Event<> OnClick;
    Handle<Kit::PushButton> Button;

    /// A card that fills every heart draws a few of them, so that it looks apart from one that gives a single heart.
    void Build(std::string_view buttonName, bool isFillUp);
    /// The note under the amount says what the offer gives and costs.
    void SetPrice(std::string_view price, int amount, std::string_view noteTerm);
    /// A tag at the card's corner says that the offer is there once, so that a free refill beside a free video reads
    /// as an offer of its own.
    void ShowOnce(bool isShown);

private:
    void Awake() override;

    Handle<Label> _amountText;
    Handle<Label> _noteText;
    Handle<Node> _onceTag;
};

/// The window in which the stock of hearts is refilled.
class EnergyRestoreView : public PopupWindow {
public:
    static constexpr const char* FreeTerm = "common.free";

    Event<> OnCloseClick;
    Handle<EnergyRestoreItemView> AdItem;
    Handle<EnergyRestoreItemView> PriceItem;
    Handle<Code::AdButton> AdButton;
    Handle<Code::EnergyPanelView> EnergyPanelView;
    Handle<Code::CoinsBarView> CoinsBarView;

    void Build();

    /// The ad offer costs a ticket when the player has one.
    void SetAdOffer(bool hasTickets, int amount);
    /// Without a price it is free. A price the player cannot pay greys; its tap opens the bank.
    void SetCoinOffer(std::optional<int> price, int amount, bool payable);
    /// Lays the window's hearts and coins exactly over those of the screen it opens on, so that one bar shows. On a
    /// screen that shows no hearts, its own stand just before the coins, clear of the buttons at the bar's other end.
    void CoverBar(const Node* hearts, const Node& coins);
    /// Over a level the card stands low, just above what the level keeps at the window's foot (`foot` high, as a
    /// banner), so that the board shows in the room above it. Without a foot it stands in the middle.
    void StandLow(std::optional<float> foot);
    /// The shares of the window's height that the bar and the card, once grown in, cover above and below the room
    /// between them.
    std::pair<float, float> CoveredEnds() const;

private:
    /// Where the card stands in the middle, as built.
    struct Placement {
        Vector2 AnchorMin, AnchorMax, Pivot, Position;
    };

    void Awake() override;

    Handle<Button> _closeButton;
    std::optional<Placement> _middle;
};

}  // namespace Code
