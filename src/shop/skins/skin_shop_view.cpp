/*
 * Makes up the skin shop: a scrolling grid of cards, each with a price button or the state that
 * stands in its place. SkinShopView spawns the cards from a pool, and a card needs Setup before
 * its other setters, since Setup clears what an earlier use left. Taps go out as OnBuy and
 * OnSelect with the card itself, and SetPurchased and SetSelectState change its look afterwards.
 * Clear ends a card's use. The price button only displays what it is told, be it coins, a ticket
 * or an ad.
 */
#include "shop/skins/skin_shop_view.h"

#include "content/assets/asset_provider.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/goods.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

// Leaves 130 between the top of the description and the grid. Build and Rebuild share it, so that
// the scroll area begins at the same height in both.
constexpr float GridTop = Theme::TopBarHeight + 260;

}  // namespace

REGISTER_TEMPLATE(SkinShopItemView);
REGISTER_SCENE_VIEW(SkinShopView, SceneRoot::Master, Layers::Menu);
REGISTER_TAB_VIEW(SkinShopView, MetaStateType::SkinShop);
REGISTER_SCENE_VIEW(SkinShopViewContainer, SceneRoot::Master, Layers::Menu);

void SkinPurchaseButtonView::Build() {
    const auto button = Kit::SmallButton(Kit::Place(this).Size(Width, Kit::SmallButtonHeight), "Buy").Fill();
    ButtonBuy = button;
    _priceText = button->Caption;
    // The caption itself is the coin insert, and a ticket price uses it too. The ad's text has a
    // row of its own, and SetViewForPrice shows one of the two.
    _coinInsertGo = _priceText->Self();
    _adInsertGo = Kit::Row(button, 10).Named("Ad").Hidden();
    _adText = Kit::Text(_adInsertGo, {}, Theme::Strong.In(Theme::White));
}

void SkinPurchaseButtonView::SetViewForPrice(const Ref<ICurrency>& price, bool adReady, bool hasTickets) {
    // Without a price, or with a kind not named below, the button keeps its last look.
    if (!price) return;
    if (price.As<Coins>()) {
        _adInsertGo->SetActive(false);
        _coinInsertGo->SetActive(true);
        _priceText->SetText(TextSpriteIds::Amount(TextSpriteID::Coin, price->Amount()));
        SetAdButtonState(true, false);
    } else if (price.As<AdPrice>() && hasTickets) {
        // A ticket pays in place of watching, so this case is tried before the plain ad and does
        // not ask whether one is ready.
        _adInsertGo->SetActive(false);
        _coinInsertGo->SetActive(true);
        _priceText->SetText(TextSpriteIds::Amount(TextSpriteID::Ticket, 1));
        SetAdButtonState(true, true);
    } else if (price.As<AdPrice>()) {
        _adInsertGo->SetActive(true);
        _coinInsertGo->SetActive(false);
        _adText->SetText(TextSpriteIds::Labelled(TextSpriteID::Ad, Localization::Translate("skins.ad")));
        // With no ad ready the button is locked and muted, though its words stay.
        SetAdButtonState(adReady, true);
    }
}

void SkinPurchaseButtonView::SetPayable(bool payable) {
    ButtonBuy->SetPayable(payable, true);
}

bool SkinPurchaseButtonView::IsPayable() const {
    return ButtonBuy->IsPayable();
}

void SkinPurchaseButtonView::SetAdButtonState(bool isActive, bool isAd) {
    ButtonBuy->Interactable = isActive;
    ButtonBuy->SetTone(!isActive ? Theme::Muted : (isAd ? Theme::Violet : Theme::Green));
}

void SkinShopItemView::Build() {
    const auto card = Kit::CardButton(Kit::Place(this).Size(Width, Height), "Skin").Fill();
    _selectButton = card;
    _background = card->Face;
    _selectedBackColor = Color::Hex(0xE4EAFF);
    _selectedGo = Kit::Outline(card, Theme::Blue).Hidden();
    _icon = Kit::Icon(card, {}, 300).Top(34);
    _nameText = Kit::Text(card).FillWidth(24).Height(64).Top(342);

    _purchaseButton = Kit::View<SkinPurchaseButtonView>(card).Bottom(34);
    _buyButtonGo = _purchaseButton->Self();
    // The lock stands on the skin's corner, so that the words of what is left to do have the pill to themselves.
    _lockedGo = Kit::Group(card, "Locked").Fill().Hidden();
    Kit::Icon(_lockedGo, "emoji/locked", 64).Top(24).Right(36);
    const auto pill = Kit::Rounded(_lockedGo, Theme::Ground, 36).FillWidth(24).Height(120).Bottom(40);
    _lockedText = Kit::Paragraph(pill, {}, Theme::Small.In(Theme::Quiet)).AtY(0);
    const auto selected = Kit::Badge(card, "skins.selected", Theme::Blue, 80).Bottom(60);
    // Moved under the outline, so that showing or hiding that one node takes the badge along.
    selected->Self().SetParent(_selectedGo);
    // The whole card takes the tap, but a button in the price's place says so, as a price does on a skin for sale.
    const auto select = Kit::SmallButton(card, "Select", "skins.select", Theme::Blue)
                            .Size(SkinPurchaseButtonView::Width, Kit::SmallButtonHeight)
                            .Bottom(34)
                            .Hidden();
    _selectOffer = select;
    _selectGo = select.Root;
    // The mark hangs on the card's top edge, clear of the skin's tiles.
    _newGo = Kit::Badge(card, "common.new", Theme::Red, 64).Top(-26).Left(28).Hidden();
}

void SkinShopItemView::Awake() {
    _purchaseButton->ButtonBuy->OnClick.Connect(this, [this] {
        // Taps are dropped while _isLoaded is unset, as it is after Clear.
        if (_isLoaded) OnBuy.Raise(Handle<SkinShopItemView>(this));
    });
    const auto select = [this] {
        if (_isLoaded) OnSelect.Raise(Handle<SkinShopItemView>(this));
    };
    // The card and the offer on it raise the same event, so a tap on either selects an owned skin.
    _selectButton->OnClick.Connect(this, select);
    _selectOffer->OnClick.Connect(this, select);
}

// Puts the card back to a bare state and then opens one case, the first that holds: selected,
// owned, for sale, locked. A skin both selected and owned thus shows only the frame and its badge,
// with no select offer. The new mark is cleared as well, so SetIsNew has to come after this.
void SkinShopItemView::Setup(bool isSelected, bool isPurchased, bool isLocked, std::string skinId) {
    SkinId = std::move(skinId);
    _nameText->SetTerm("skins.name." + SkinId);
    _isInitialized = true;
    // A locked skin is drawn grey, and a reused card would otherwise stay so.
    _icon->Material = {};
    _selectButton->Interactable = false;
    _selectedGo->SetActive(false);
    _selectGo->SetActive(false);
    _lockedGo->SetActive(false);
    _buyButtonGo->SetActive(false);
    _newGo->SetActive(false);
    _background->Color = Theme::White;
    if (isSelected) {
        _selectedGo->SetActive(true);
        _background->Color = _selectedBackColor;
    } else if (isPurchased) {
        _selectButton->Interactable = true;
        _selectGo->SetActive(true);
    } else if (!isLocked) {
        _buyButtonGo->SetActive(true);
    } else {
        _icon->Material = Material::Grey();
        _lockedGo->SetActive(true);
    }
}

void SkinShopItemView::SetIcon(AssetProvider& assets, const Sprite& spriteRef) {
    // Before Setup, or after Clear, the picture is not even asked for.
    if (!_isInitialized) return;
    // The load may end after the card has gone back to the pool. Tying it to this use keeps a late
    // picture off the skin shown next.
    const Owner use = CurrentUse();
    assets.LoadSprite(spriteRef).Then(use, [this](const Sprite& sprite) {
        if (_isInitialized && _icon) _icon->Sprite = sprite;
    });
}

void SkinShopItemView::SetIsNew() {
    _newGo->SetActive(true);
}

void SkinShopItemView::SetLockedText(int levels) {
    _lockedText->SetText(Localization::TranslateCount(_lockedTerm, levels));
}

// Turns a skin for sale into an owned one that can be selected, but does not select it; that takes
// SetSelectState(true).
void SkinShopItemView::SetPurchased() {
    // A skin bought is no longer news.
    _newGo->SetActive(false);
    _buyButtonGo->SetActive(false);
    _selectButton->Interactable = true;
    _selectGo->SetActive(true);
}

// Meant for owned skins: false brings up the select offer and makes the card tappable without
// asking whether the skin was bought.
void SkinShopItemView::SetSelectState(bool active) {
    // Nor is one put on.
    if (active) _newGo->SetActive(false);
    _selectButton->Interactable = !active;
    _selectedGo->SetActive(active);
    _selectGo->SetActive(!active);
    _background->Color = active ? _selectedBackColor : Theme::White;
}

void SkinShopItemView::Clear() {
    // From here until the next Setup, SetIcon does nothing and a picture still loading is not
    // applied.
    _isInitialized = false;
    _isLoaded = false;
    SkinName.clear();
    SkinId.clear();
}

void SkinShopView::Build() {
    const auto page = Kit::Page(this);
    _safeArea = page.Root;
    Kit::Title(page, "skins.title").Top(Theme::TopBarHeight + 10);
    Kit::Paragraph(page, "skins.description").Width(Theme::ContentWidth - 80).Top(Theme::TopBarHeight + 130);

    const auto scroll = Kit::ScrollArea(page).FillHeight(GridTop, Theme::BottomBarHeight);
    _scrollRect = scroll;
    _scrollView = scroll.Root;
    Content = scroll.Content;
    _layoutGroup = Kit::Box(Content).With<GridLayoutGroup>();
    _layoutGroup->ConstraintCount = SkinShopItemView::Columns;
    _layoutGroup->CellSize = {SkinShopItemView::Width, SkinShopItemView::Height};
    _layoutGroup->Spacing = {Theme::Gap, Theme::Gap};
    _layoutGroup->ChildAlignment = Kit::Align::Top;
    // An odd card out stands in the middle of its row rather than leave a hole at one side.
    _layoutGroup->AlignLastRow = true;
    _layoutGroup->Padding = {.Top = Theme::Gap, .Bottom = Theme::Margin + Theme::Gap};
    // Two cards across on every window: a wider one widens them rather than adding a third, so that the five skins
    // stand in three rows that fill the page's height at 3:4 as on a phone.
    Kit::SpanColumns({_layoutGroup, Content}, SkinShopItemView::NarrowestWidth, Theme::Margin);
    Kit::Place(Content).HugHeight();
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);
}

void SkinShopView::Awake() {
    Disable();
    ToggleScroll(false);
}

void SkinShopView::ToggleScroll(bool active) {
    _scrollRect->SetEnabled(active);
}

Handle<SkinShopItemView> SkinShopView::SpawnItem() {
    ObjectPool::CreatePool(Template<SkinShopItemView>::Default());
    return ObjectPool::Spawn(Template<SkinShopItemView>::Default(), Content);
}

void SkinShopView::Rebuild(float bottomViewOffset, bool subtractSafeArea) {
    RebuildFast();
    RebuildFast();
    UiUtils::AlignScrollView(*_scrollView, *_safeArea, GridTop, bottomViewOffset, subtractSafeArea);
}

void SkinShopView::RebuildFast() {
    // The grid places its cards first, as the height of the content follows from them.
    _layoutGroup->Rebuild();
    Layout::Refresh(*Content);
}

}  // namespace Code
