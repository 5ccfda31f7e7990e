#include "views/level/lose/energy_restore_view.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "ui/widgets/ad_button.h"
#include "views/level/lose/energy_panel_view.h"

namespace Code {
REGISTER_TEMPLATE(EnergyRestoreView);

void EnergyRestoreItemView::Build(std::string_view buttonName, bool isFillUp) {
    const auto card = Kit::Card(Kit::Place(this).Size(403, 610), Theme::Mist).Fill();
    const Sprite heart(Lives::TopBarHeart());
    if (isFillUp) {
        for (const float x : {-92.0f, 92.0f}) Kit::Icon(card, heart, 120).Top(70).AtX(x);
    }
    Kit::Icon(card, heart, 180).Top(30);
    _amountText = Kit::Text(card, {}, Theme::Title).Height(100).Top(206);
    _amountText->Prefix = "+";
    // What the offer gives and what it costs, so that two offers of one amount tell themselves apart.
    _noteText = Kit::Paragraph(card, {}, Theme::Caption).FillWidth(24).Height(96).Top(306);
    Button = Kit::SmallButton(card, buttonName).Size(345, 140).Bottom(36);
    Button->Spends = true;
    if (isFillUp) {
        _onceTag = Kit::Badge(card, "hearts.refill.once", Theme::Gold, 64).Top(-24).Right(-16);
        _onceTag->SetActive(false);
    }
}

void EnergyRestoreItemView::ShowOnce(bool isShown) {
    if (_onceTag) _onceTag->SetActive(isShown);
}

void EnergyRestoreItemView::Awake() {
    Button->OnClick.Connect(this, OnClick);
}

void EnergyRestoreItemView::SetPrice(std::string_view price, int amount, std::string_view noteTerm) {
    Button->Caption->SetText(price);
    _amountText->SetText(std::to_string(amount));
    _noteText->SetTerm(noteTerm);
}

void EnergyRestoreItemView::SetNote(std::string_view note) {
    _noteText->SetText(note);
}

void EnergyRestoreView::Build() {
    const auto popup = BuildPopup();
    // It comes up as a level is lost, while the player may still be tapping at the board.
    _holdsQuickPresses = true;
    Kit::Title(popup, "hearts.refill.title");
    Kit::Paragraph(popup, "hearts.refill.description");
    const auto offers = Kit::Row(popup);
    AdItem = Kit::View<EnergyRestoreItemView>(offers, "Ad", false);
    PriceItem = Kit::View<EnergyRestoreItemView>(offers, "Price", true);
    AdButton = Code::AdButton::Wrap(AdItem->Button);
    _closeButton = Kit::CloseButton(popup);

    const auto bar = Kit::Group(Kit::Safe(_back->Self()), "Bar").Size(Theme::ContentWidth, 130).Top(86);
    EnergyPanelView = Kit::View<Code::EnergyPanelView>(bar).Left(140);
    CoinsBarView = Kit::View<Code::CoinsBarView>(bar).Right();
    const auto tickets = Kit::Group(bar, "Tickets").Fill();
    _ticketsRoom = tickets;
    TicketsView = Kit::View<Code::TicketsBarView>(tickets);
}

void EnergyRestoreView::Awake() {
    _closeButton->OnClick.Connect(this, OnCloseClick);
    // The tickets lead to the bank as the coins do.
    TicketsView->OnClick.Connect(this, [this] { CoinsBarView->OnClick.Raise(); });
    Disable();
}

void EnergyRestoreView::SetAdOffer(bool hasTickets, int amount) {
    const std::string byAd = TextSpriteIds::Labelled(TextSpriteID::Ad, Localization::Translate(FreeTerm));
    AdItem->SetPrice(hasTickets ? TextSpriteIds::Amount(TextSpriteID::Ticket, 1) : byAd, amount,
                     hasTickets ? "hearts.refill.for_ticket" : "hearts.refill.for_ad");
}

void EnergyRestoreView::SetCoinOffer(std::optional<int> price, int amount, int full, bool payable) {
    PriceItem->Button->SetPayable(payable, true);
    PriceItem->ShowOnce(!price);
    PriceItem->SetPrice(price ? TextSpriteIds::Amount(TextSpriteID::Coin, *price) : Localization::Translate(FreeTerm),
                        amount, {});
    // The window is set up again each time it opens, and no language can be chosen while it is open.
    PriceItem->SetNote(
        Localization::TranslateCount(price ? "hearts.refill.fill_up" : "hearts.refill.fill_up_free", full));
}

void EnergyRestoreView::StandLow(std::optional<float> foot) {
    Node& panel = *_panel;
    if (!_middle) _middle = Placement{panel.AnchorMin(), panel.AnchorMax(), panel.Pivot(), panel.AnchoredPosition()};
    if (foot) {
        Kit::Place(panel).Bottom(*foot + Theme::Margin).Pivot(0.5f, 0.5f);
    } else {
        panel.SetAnchors(_middle->AnchorMin, _middle->AnchorMax).SetPivot(_middle->Pivot);
        panel.SetAnchoredPosition(_middle->Position);
    }
    Layout::Refresh(Self());
}

std::pair<float, float> EnergyRestoreView::CoveredEnds() const {
    // The card as it stands once grown in, whatever its scale now.
    Node& panel = *_panel;
    const Vector2 scale = panel.LocalScale();
    panel.SetLocalScale({1, 1});
    const Rect card = ScreenSpace::RectOf(panel);
    panel.SetLocalScale(scale);
    float barFoot = Screen::Size().y;
    for (const Node* bar : {&EnergyPanelView->Self(), &CoinsBarView->Self()}) {
        barFoot = std::min(barFoot, ScreenSpace::RectOf(*bar).Min.y);
    }
    const float height = Screen::Size().y;
    return {(height - barFoot) / height, card.Max().y / height};
}

void EnergyRestoreView::CoverBar(const CoveredBar& bar) {
    Layout::Refresh(Self());
    const auto lieOver = [](Node& own, const Node& covered) {
        own.SetPivot(covered.Pivot()).SetSize(covered.Size()).SetPosition(covered.Position());
        Layout::Refresh(own);
    };
    Node& ownCoins = CoinsBarView->Self();
    lieOver(ownCoins, bar.Coins->Self());
    // The tickets beside the covered hearts would stay under the dim between the window's bright hearts and coins.
    // Their room stays open while the player has none to show: the tickets' controller fades the window's in with the
    // screen's, by the one rule for both, when the first come while it is open, as bought in the bank it leads to.
    const bool coversTickets = bar.ShowsHearts && bar.Tickets;
    _ticketsRoom->SetActive(coversTickets);
    if (coversTickets) lieOver(TicketsView->Self(), bar.Tickets->Self());
    Node& ownHearts = EnergyPanelView->Self();
    const Node& hearts = bar.Hearts->Self();
    if (bar.ShowsHearts) {
        // With the room the bar's has, so that it lays its line out as that one does, and goes on doing so as the
        // count and the time change under the open window.
        EnergyPanelView->SetWidest(bar.Hearts->Widest());
        ownHearts.SetPivot(hearts.Pivot()).SetSize(hearts.Size()).SetPosition(hearts.Position());
    } else {
        // Its right edge at the right of its room, at the coins' height, growing leftwards as far as the room lets it:
        // the room is the bar's as it stands now, so that a window taken again from the pool keeps none from a pill
        // it lay over before, which would stretch it over the bar's buttons.
        const Rect coinsRect = ownCoins.WorldRect();
        const float unit = coinsRect.Height() / ownCoins.Size().y;
        const Handle<TopPanelView> top = hearts.GetInParents<TopPanelView>();
        const std::optional<Rect> room = top ? std::optional(top->HeartsRoomBesideCoins()) : std::nullopt;
        const float right = room ? room->Max().x : coinsRect.Min.x - Theme::Gap * unit;
        EnergyPanelView->SetWidest(room ? room->Size.x / unit : Code::EnergyPanelView::Width);
        ownHearts.SetPivot({1, 0.5f}).SetPosition({right, coinsRect.Center().y});
    }
    Layout::Refresh(ownHearts);
}

}  // namespace Code
