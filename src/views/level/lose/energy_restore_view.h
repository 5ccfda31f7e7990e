#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class AdButton;
class CoinsBarView;
class EnergyPanelView;
class TicketsBarView;

/// One way to refill: so many hearts, above a button with the price.
class EnergyRestoreItemView : public Behaviour {
public:
    Event<> OnClick;
    Handle<Kit::PushButton> Button;

    /// A card that fills every heart draws a few of them, so that it looks apart from one that gives a single heart.
    void Build(std::string_view buttonName, bool isFillUp);
    /// The note under the amount says what the offer gives and costs.
    void SetPrice(std::string_view price, int amount, std::string_view noteTerm);
    /// A note that counts, in place of the term's.
    void SetNote(std::string_view note);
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
    Handle<Code::TicketsBarView> TicketsView;

    /// The counters of the screen the window opens on, which its own lie over.
    struct CoveredBar {
        Handle<Code::EnergyPanelView> Hearts;
        /// Whether the screen shows its hearts: where it does not, the window's own stand beside the coins.
        bool ShowsHearts = false;
        Handle<Code::TicketsBarView> Tickets;
        Handle<Code::CoinsBarView> Coins;
    };

    void Build();

    /// The ad offer costs a ticket when the player has one.
    void SetAdOffer(bool hasTickets, int amount);
    /// The refill counts the hearts it fills, as the ad's card counts its own, also where the two counts are the same:
    /// the cards tell themselves apart by their hearts, their notes and their buttons, and the refill's note says
    /// that it fills the stock up to its `full` count, so that "+1" beside it reads as the one heart that is missing.
    /// Without a price it is free. A price the player cannot pay greys; its tap opens the bank.
    void SetCoinOffer(std::optional<int> price, int amount, int full, bool payable);
    /// Lays the window's hearts, tickets and coins exactly over those of the screen it opens on, so that one bar
    /// shows, none of it under the window's dim. On a screen that shows no hearts, its own stand just before the coins
    /// and grow into the room that the menu's bar leaves them, clear of its buttons at the other end.
    void CoverBar(const CoveredBar& bar);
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
    /// Holds the tickets, which show only where they lie over the screen's own.
    Handle<Node> _ticketsRoom;
    std::optional<Placement> _middle;
};

}  // namespace Code
