#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

class BankBundleView;
class BankItemView;
class BankRewardedCoinsView;
class CoinsBarView;
class TicketsBarView;

/// A row of the bank's item cards.
class BankEmptyHorizontalView : public Behaviour {
public:
    void Build();
    Handle<Node> ContentRect() const { return Self(); }
    void Rebuild();
};

/// The coin shop's window: its counters above a scrolling list of pooled cards.
class BankView : public UiWindow {
public:
    Event<> OnClose;

    Handle<CoinsBarView> CoinsView;
    Handle<TicketsBarView> TicketsView;

    void Build();
    Handle<Node> ContentRect() const;
    Handle<Node> ScrollView() const;

    /// Each card goes to the end of the list, or of its row.
    Handle<BankRewardedCoinsView> GetRewardedCoinsView() const;
    Handle<BankBundleView> GetBundleView() const;
    Handle<BankEmptyHorizontalView> GetEmptyView() const;
    Handle<BankItemView> GetItemView(Handle<Node> parent) const;
    /// Settles the list, leaving `offset` free under it for the banner.
    void Rebuild(bool needBannerPadding, float offset);

    void ToggleScroll(bool enabled);
    void ScrollToTop();
    void ScrollToBot();
    bool ShowsWhole(const Node& card) const;

private:
    /// How far down the list a card's top edge stands.
    static float HeadOf(const Node& card);
    void DropRestRoom();
    void BuildTopBar(Kit::Box page);
    void Awake() override;

    Handle<Button> _closeButton;
    Handle<ScrollRect> _scrollRect;
    /// Taken under the last row for the list to rest at its end on a card's head.
    float _restRoom = 0;
};

}  // namespace Code
