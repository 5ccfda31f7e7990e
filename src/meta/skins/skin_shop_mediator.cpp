/*
 * Fills the skin shop window with one pooled card per skin and handles buying and selecting from
 * those cards. Opening runs SetupView, which lists the skins and spawns the cards, then Subscribe,
 * then EnableView; closing runs DisableView, which clears the cards after a delay. Each purchase,
 * whether by coins, ticket or rewarded ad, ends in SkinPurchased, which records the skin through
 * SkinsController and selects it. The card lists and the selected card are shared state, rebuilt
 * on each opening, so the handlers rely on SetupView having run.
 */
#include "meta/skins/skin_shop_mediator.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/skins_config.h"
#include "content/data/skin.h"
#include "engine/ui/canvas.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "meta/skins/skins_controller.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_controller.h"
#include "shop/skins/skin_shop_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/bars/top_bar_containers.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/windows/floating_text_window.h"

namespace Code {

REGISTER_SERVICE(SkinShopMediator);

namespace {

constexpr auto Placement = RewardedPlacementType::SkinShop;
// How long the cards stay on the window after DisableView, so that they are still there while the
// popup slides out.
constexpr float DisposeDelay = 0.4f;

bool IsAdPrice(const Ref<ICurrency>& price) {
    return price && price.As<AdPrice>();
}

}  // namespace

// Prepares the window for one opening. It must come before Subscribe, which looks at the ad cards
// gathered here.
void SkinShopMediator::SetupView(SkinShopEnterType enterType) {
    _sentAdOpp = false;
    _enterType = enterType;
    const Handle<SkinShopView> window = _scene.TryGetObject<SkinShopView>();
    // Finishes a disposal still waiting from the last close. Left pending, it would later recycle
    // the cards spawned below and disable the reopened window. It also has to run before
    // SetViewParent, because the disposal moves the view back to the menu's container.
    std::exchange(_disposeTween, {}).Complete(true);
    if (!window) return;
    SetViewParent(enterType, *window);
    _topPanel.SetViewParent(enterType != SkinShopEnterType::MainMenu);

    // Cards follow the config's order, with gifted skins put right after the default one: a shop
    // of A (default), B and C with a gift G gives A, G, B, C. If the default skin is not among the
    // shop's entries, no gifts are listed.
    _skinsBuffer.Clear();
    const SkinsConfig& config = *_configs.SkinsConfig;
    for (const ShopSkinData& entry : config.ShopSkins) {
        // Data points into the config's own list, so it is valid only while that list stays as it
        // is.
        _skinsBuffer.Add({.SkinId = entry.Skin, .Data = &entry});
        if (entry.Skin != config.DefaultSkin) continue;
        for (const std::string& gift : _playerData.Model().GiftSkins)
            _skinsBuffer.Add({.SkinId = gift, .isGift = true});
    }
    CreateViews();

    // Space kept free at the bottom: the menu bar's height as a tab, the banner's height outside
    // the menu state, and nothing for the settings page in the menu.
    float bottom = 0;
    if (enterType == SkinShopEnterType::MainMenu) {
        const Handle<BottomPanelView> bar = _scene.TryGetObject<BottomPanelView>();
        bottom = bar ? bar->GetBottomHeight() : 0;
    } else if (!_game.IsIn<MetaGameState>()) {
        bottom = _bannerAds.GetBannerPixelHeight();
    }
    window->Rebuild(bottom, enterType == SkinShopEnterType::MainMenu);
}

// Spawns a card for each skin in the buffer. Each owned card gets the select handler, while only
// unlocked, unowned shop skins go on to get a price and the buy handler.
void SkinShopMediator::CreateViews() {
    const Handle<SkinShopView> window = _scene.TryGetObject<SkinShopView>();
    if (!window) return;
    const std::string selected = _skins.GetSelectedSkinId();
    const bool adReady = _rewardedAds.AdReady(Placement);
    const PlayerModel& model = _playerData.Model();

    for (const SkinInfo& info : _skinsBuffer) {
        const bool owned = info.isGift || _skins.IsSkinPurchased(info.SkinId);
        // Opened means the unlock condition is met, which is separate from being owned. A gift has
        // no shop entry to check, so it counts as both.
        const bool opened =
            info.isGift || (info.Data && ScriptableEventsExtensions::CheckCondition(info.Data->Condition, _factory));
        const Handle<SkinShopItemView> card = window->SpawnItem();
        _views.Add(card);
        card->Setup(info.SkinId == selected, owned, !opened, info.SkinId);
        // The skin may load after the shop has closed and the card has gone back to the pool, so
        // the callback is bound to the card's current use and checks the handle again.
        _assets.Load<Skin>(info.SkinId).Then(card->CurrentUse(), [this, card](const Ref<Skin>& skin) {
            if (!card || !skin) return;
            card->SetLoaded();
            card->SetSkinName(skin->ID());
            card->SetIcon(_assets, skin->ShopIconRef);
        });

        if (info.SkinId == selected) _selectedView = card;
        if (model.NewSkins.Contains(info.SkinId)) card->SetIsNew();
        if (owned) card->OnSelect.Connect(this, &SkinShopMediator::OnSelectClick);
        if (!opened && info.Data) {
            if (const auto levels = info.Data->Condition.As<AnyLevelsCompleted>()) {
                // Shows the levels still to go: with 50 required and 42 completed, the card says
                // 8.
                card->SetLockedText(levels->LevelsCompleted - model.NonRestartCompleteCount);
            }
        }
        if (!opened || owned || !info.Data) continue;

        const Ref<ICurrency>& price = info.Data->Price;
        card->SetPrice(price);
        const bool hasTickets = _playerData.HasTickets();
        // Reported at most once per SetupView, however many ad-priced cards there are, and not
        // while the player holds tickets, since a ticket would be spent instead of watching an ad.
        if (!_sentAdOpp && IsAdPrice(price) && !hasTickets) {
            AnalyticsFacade::SendAdOpportunity();
            _sentAdOpp = true;
        }
        card->PurchaseButton()->SetViewForPrice(price, adReady, hasTickets);
        // Remembered apart from the other cards so that ticket and timer updates touch only those
        // whose button depends on ads.
        if (IsAdPrice(price)) _adViews.Add(card);
        card->OnBuy.Connect(this, &SkinShopMediator::OnBuyClick);
    }
    ShowPayablePrices();
}

// By the counter, so that coins still flying in from the bank do not make a price payable before they have landed.
void SkinShopMediator::ShowPayablePrices() {
    const int shown = _coins.GetShownCoins();
    for (const Handle<SkinShopItemView>& card : _views) {
        // With the counter at 480, a price of 500 stays grey until the counter reaches 500. Prices
        // in anything but coins are left alone.
        if (card && card->Price.As<Coins>()) card->PurchaseButton()->SetPayable(shown >= card->Price->Amount());
    }
}

void SkinShopMediator::Subscribe() {
    // Connected before the early return, since coin prices must follow the counter even when no
    // card has an ad price.
    _coins.OnShownUpdate.Connect(this, [this](int) { ShowPayablePrices(); });
    if (_adViews.IsEmpty()) return;
    _tickets.OnUpdate.Connect(this, &SkinShopMediator::OnTicketsUpdate);
    _time.OnEverySecond.Connect(this, &SkinShopMediator::OnEverySecond);
}

void SkinShopMediator::EnableView() {
    if (const Handle<SkinShopView> window = _scene.TryGetObject<SkinShopView>()) {
        window->ToggleScroll(true);
        window->Enable();
    }
}

Promise<> SkinShopMediator::ShowAnimation(bool isShow) {
    const Handle<SkinShopView> window = _scene.TryGetObject<SkinShopView>();
    // Resolved rather than failed, so that what the caller chained after the animation still runs
    // without a window.
    if (!window) return Promise<>::Resolved();
    // A page over the screen it was opened from, as the bank is.
    return isShow ? window->SlideIn() : window->SlideOut();
}

// Stops the updates at once but puts off the clearing of cards. SetupView may be called before the
// delay is over, and then completes it early.
void SkinShopMediator::DisableView() {
    _coins.OnShownUpdate.Disconnect(this);
    _time.OnEverySecond.Disconnect(this);
    _tickets.OnUpdate.Disconnect(this);
    // A bank opened over the shop leaves with it, as its close would have gone to the shop: over a level's settings
    // nothing else is there to close it.
    if (_hasOpenedBank) CloseBank();
    if (!_scene.TryGetObject<SkinShopView>()) return;
    _disposeTween = Tweens::DelayedCall(this, DisposeDelay, [this] {
        DisposeViews();
        // Looked up again, because the window may have gone during the delay.
        const Handle<SkinShopView> window = _scene.TryGetObject<SkinShopView>();
        if (!window) return;
        window->ToggleScroll(false);
        window->Disable();
        // Whatever way the shop was opened, the view goes back to its place in the menu.
        SetViewParent(SkinShopEnterType::MainMenu, *window);
    });
}

// Handlers are disconnected before the cards return to the pool; otherwise a reused card would
// still call this mediator, and once more for every reconnection.
void SkinShopMediator::DisposeViews() {
    for (const Handle<SkinShopItemView>& card : _views) {
        if (!card) continue;
        card->OnBuy.Disconnect(this);
        card->OnSelect.Disconnect(this);
        card->Clear();
    }
    ObjectPool::RecycleAll(_views);
    _adViews.Clear();
    _selectedView = nullptr;
}

// Moves the view into the container for this way of opening. When that container is not in the
// scene, the view keeps its parent and its canvas sorting.
void SkinShopMediator::SetViewParent(SkinShopEnterType enterType, SkinShopView& view) {
    Handle<Node> parent;
    switch (enterType) {
        case SkinShopEnterType::MainMenu:
            if (const auto home = _scene.TryGetObject<SkinShopViewContainer>()) parent = home->Transform();
            break;
        case SkinShopEnterType::MainMenuSettings:
        case SkinShopEnterType::GameplaySettings:
            if (const auto overlay = _scene.TryGetObject<SkinShopOverlayContainer>()) parent = overlay->Transform();
            break;
        default: throw std::out_of_range("enterType");
    }
    if (!parent) return;
    view.Self().SetParent(parent);
    view.Self().SetAsLastSibling();
    // Over the settings it is drawn in the overlay's place; as a tab, in its own.
    if (const Handle<Canvas> canvas = view.GetCanvas())
        canvas->OverrideSorting = enterType == SkinShopEnterType::MainMenu;
}

// An ad price turns into one ticket if the player has any. Coins and tickets are paid here and
// now, while an ad price without tickets has to go through the rewarded ad.
void SkinShopMediator::OnBuyClick(Handle<SkinShopItemView> itemView) {
    if (!itemView || !itemView->Price) return;
    Ref<ICurrency> price = itemView->Price;
    const bool isAd = IsAdPrice(price);
    if (isAd && _playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1);
        ticket->PlacementType = Placement;
        price = ticket;
    }
    if (!isAd || price.As<Ticket>()) {
        price->SetPlace("skin_shop");
        // A coin price goes by the counter, as its colour does: while bought coins still fly there, a grey price opens
        // the bank, as its mark says, rather than asking to pay with coins the player cannot see yet.
        const bool shownPayable = !price.As<Coins>() || itemView->PurchaseButton()->IsPayable();
        // Both the counter and the real balance must cover the price. With 400 coins owned, 250
        // shown and a price of 300, the bank opens. Nothing is bought on this path, so the player
        // has to tap the card again afterwards.
        if (!shownPayable || !_currency.IsEnough(price)) {
            // The shop closes the bank itself: over a level's settings no menu bar is there to do it.
            _bank.OnExit.Connect(this, &SkinShopMediator::CloseBank);
            // Lets DisableView close the bank if the shop is left while it is open.
            _hasOpenedBank = true;
            _bank.Setup(BankEnterType::SkinsShop, false, true);
            return;
        }
        return Pay(itemView, price);
    }
    if (!_rewardedAds.AdReady(Placement)) return;
    // Nothing is charged here; the skin is given only when the ad reports its reward as earned and
    // the card is still in use.
    _rewardedAds.ShowRewardedAd(Placement).Then(itemView->CurrentUse(), [this, itemView](bool earned) {
        if (earned && itemView) SkinPurchased(itemView);
    });
}

// Takes the price without checking the balance, so the caller must have made sure that it is
// enough.
void SkinShopMediator::Pay(Handle<SkinShopItemView> itemView, const Ref<ICurrency>& price) {
    if (price.As<Ticket>()) {
        if (const Handle<FloatingTextWindow> floating = _scene.TryGetObject<FloatingTextWindow>()) {
            floating->ShowTicketUse(0.5f, 0.2f);
        }
    }
    _currency.Remove(price);
    if (price.As<Coins>())
        _coinsAnimation.AnimateSpentCoins(price->Amount(), itemView->PurchaseButton()->Self().Position(),
                                          _enterType != SkinShopEnterType::GameplaySettings);
    SkinPurchased(itemView);
}

// Runs both when the bank exits and when the shop closes under it. The flag and the handler are
// cleared before Dispose, so that nothing raised by the disposal can lead back here.
void SkinShopMediator::CloseBank() {
    _hasOpenedBank = false;
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
    ShowPayablePrices();
}

// The common end of paid and ad purchases; payment is already settled by now.
void SkinShopMediator::SkinPurchased(Handle<SkinShopItemView> itemView) {
    _skins.Purchase(itemView->SkinId, itemView->SkinName, true);
    itemView->OnSelect.Connect(this, &SkinShopMediator::OnSelectClick);
    itemView->SetPurchased();
    ShowPayablePrices();
    // Taken off the ad list so that the next ticket or timer update does not put the ad button
    // back on an owned card.
    _adViews.Remove(itemView);
    // A bought skin is put on at once, without another tap.
    OnSelectClick(itemView);
}

void SkinShopMediator::OnSelectClick(Handle<SkinShopItemView> itemView) {
    if (!itemView || itemView == _selectedView) return;
    // Empty when the selected skin has no card in the shop.
    if (_selectedView) _selectedView->SetSelectState(false);
    itemView->SetSelectState(true);
    _selectedView = itemView;
    _skins.SetSelected(itemView->SkinId);
    // In a level the arrows on the board have to change right away; elsewhere saving the choice is
    // enough.
    if (_enterType == SkinShopEnterType::GameplaySettings) _skins.ActivateSelectedSkin();
}

// Redraws the whole price view, as gaining a first ticket or spending the last one changes how an
// ad price is shown. The count passed in is not needed.
void SkinShopMediator::OnTicketsUpdate(int) {
    const bool adReady = _rewardedAds.AdReady(Placement);
    const bool hasTickets = _playerData.HasTickets();
    for (const Handle<SkinShopItemView>& card : _adViews) {
        if (card) card->PurchaseButton()->SetViewForPrice(card->Price, adReady, hasTickets);
    }
}

void SkinShopMediator::OnEverySecond() {
    // Ad readiness is polled every second. A ticket makes the button usable even when no ad is
    // ready.
    const bool usable = _rewardedAds.AdReady(Placement) || _playerData.HasTickets();
    for (const Handle<SkinShopItemView>& card : _adViews) {
        if (card) card->PurchaseButton()->SetAdButtonState(usable, true);
    }
}

}  // namespace Code
