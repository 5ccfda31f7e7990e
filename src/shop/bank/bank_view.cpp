#include "shop/bank/bank_view.h"

#include <limits>

#include "foundation/pools/object_pool.h"
#include "shop/bank/bank_bundle_view.h"
#include "shop/bank/bank_item_view.h"
#include "shop/bank/bank_rewarded_coins_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"

namespace Code {

// In front of every screen that can run short of coins.
REGISTER_SCENE_VIEW(BankView, SceneRoot::Master, Layers::RaisedBars + 50);
REGISTER_TEMPLATE(BankEmptyHorizontalView);

namespace {

constexpr float ListTopFade = 120;
/// Over the first card, and under the last.
constexpr float ListTop = 20;
constexpr float ListFoot = Theme::Margin;

}  // namespace

void BankEmptyHorizontalView::Build() {
    Kit::Place(this).Size(Theme::ContentWidth, BankItemView::Height).AsRow(Theme::Gap);
}

void BankEmptyHorizontalView::Rebuild() {
    Layout::Refresh(Self());
}

void BankView::Build() {
    const auto page = Kit::Page(this);
    const auto list = Kit::ScrollList(page).FillHeight(Theme::TopBarHeight, 0);
    _scrollRect = list;
    // Scrolled, the cards run on under the bar: one that the list's top cuts fades into the page over a card's head
    // instead of being sliced.
    // At rest the list's top lies between two cards, where nothing is shaded.
    Kit::EdgeFades(list, page.Back, ListTopFade)->OverCutRowsOnly = true;
    ContentRect()->Get<LayoutGroup>()->Padding = {0, 0, ListTop, ListFoot};
    BuildTopBar(page);
}

/// The counters lie over the menu's own, which is where coins fly.
void BankView::BuildTopBar(Kit::Box page) {
    const auto bar = Kit::Group(page, "Bar").Size(Theme::ContentWidth, 130).Top(86);
    // A page as the menu's others, with their back button, which leads back to where the bank was opened.
    _closeButton = Kit::IconButton(bar, "Close", "glyph/caret-left-bold").Left();
    Kit::Title(bar, "bank.title").Left(156).MaxWidth(260);
    CoinsView = Kit::View<CoinsBarView>(bar).Right();
    TicketsView = Kit::View<TicketsBarView>(bar).Right(364);
}

void BankView::Awake() {
    _closeButton->OnClick.Connect(this, OnClose);
    _scrollRect->OnValueChanged.Connect(this, &BankView::DropRestRoom);
    ToggleScroll(false);
    Disable();
}

Handle<Node> BankView::ContentRect() const {
    return _scrollRect->Content;
}

Handle<Node> BankView::ScrollView() const {
    return _scrollRect->Self();
}

Handle<BankRewardedCoinsView> BankView::GetRewardedCoinsView() const {
    return ObjectPool::CreatePoolAndSpawn<BankRewardedCoinsView>(ContentRect());
}

Handle<BankBundleView> BankView::GetBundleView() const {
    return ObjectPool::CreatePoolAndSpawn<BankBundleView>(ContentRect());
}

Handle<BankEmptyHorizontalView> BankView::GetEmptyView() const {
    return ObjectPool::CreatePoolAndSpawn<BankEmptyHorizontalView>(ContentRect());
}

Handle<BankItemView> BankView::GetItemView(Handle<Node> parent) const {
    return ObjectPool::CreatePoolAndSpawn<BankItemView>(parent);
}

void BankView::Rebuild(bool needBannerPadding, float offset) {
    Kit::Place(ScrollView()).FillHeight(Theme::TopBarHeight, needBannerPadding ? offset : 0);
    _restRoom = 0;
    ContentRect()->Get<LayoutGroup>()->Padding.Bottom = ListFoot;
    Layout::Refresh(*ContentRect());
}

void BankView::ToggleScroll(bool enabled) {
    _scrollRect->SetEnabled(enabled);
}

void BankView::ScrollToTop() {
    ContentRect()->SetAnchoredY(0);
}

/// The end of the list in sight, with the head of a card just under the bar as at its top, never a card cut through
/// there: where the end falls inside a card, the list takes room under its last row to come to rest on the next head.
void BankView::ScrollToBot() {
    const float end = std::max(0.0f, ContentRect()->Height() - ScrollView()->Height());
    float rest = std::numeric_limits<float>::max();
    for (const Node* card : ContentRect()->Children()) {
        const float head = HeadOf(*card) - ListTop;
        if (card->ActiveSelf() && head >= end) rest = std::min(rest, head);
    }
    if (rest == std::numeric_limits<float>::max()) rest = end;
    if (rest > end) {
        _restRoom = rest - end;
        ContentRect()->Get<LayoutGroup>()->Padding.Bottom = ListFoot + _restRoom;
        Layout::Refresh(*ContentRect());
    }
    ContentRect()->SetAnchoredY(rest);
}

/// The room is the rest's alone: once the player has scrolled it out of sight it goes, unseen, and the list ends at
/// its last row again, as it does on every other opening.
void BankView::DropRestRoom() {
    if (_restRoom <= 0) return;
    const float end = ContentRect()->Height() - _restRoom - ScrollView()->Height();
    if (ContentRect()->AnchoredPosition().y > end) return;
    _restRoom = 0;
    ContentRect()->Get<LayoutGroup>()->Padding.Bottom = ListFoot;
    Layout::Refresh(*ContentRect());
}

float BankView::HeadOf(const Node& card) {
    return -card.LocalPosition().y - card.Height() * (1 - card.Pivot().y);
}

bool BankView::ShowsWhole(const Node& card) const {
    const float scrolled = ContentRect()->AnchoredPosition().y;
    const float top = HeadOf(card);
    return scrolled <= top && top + card.Height() <= scrolled + ScrollView()->Height();
}

}  // namespace Code
