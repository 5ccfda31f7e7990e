/*
 * Runs one offer's views and its purchase. Starting registers the lose screen's banner and
 * connects the gallery and win screen signals; a tick each second refreshes the prices and spawns
 * the gallery card and the level icon where they are missing. Handlers record a placement and a
 * reason that SendOffer reads, so both must be set before anything is reported. Purchases from the
 * popup, the card and the banner meet in CurrencyOfferBuy, guarded by _buyInProgress during an
 * attempt and by _purchased after a success. Views load asynchronously, so the offer is checked
 * again once they arrive.
 */
#include "shop/offers/offer_event.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/data/offer_data.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "engine/text/label.h"
#include "events/offer_utils.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "meta/gallery/gallery_state.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/feature_events.h"
#include "sdks/analytics/level_events.h"
#include "shop/offers/offers_container_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/win/level_end_controller.h"
#include "ui/rewards/reward_animator.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {

void OfferEvent::OnStarted() {
    _lostOffers.AddOffer({
        // The lose screen may hand the banner back after the offer has gone.
        .CreateViewFunction =
            [this, self = Owner(this)](Ref<GameLostOffer> record, Handle<Node> panel) {
                // The callback has to return a promise, so an offer that has gone answers with one
                // already resolved to null.
                return self.IsAlive() ? SpawnNoLivesOffer(record, panel) : Promise<Handle<Node>>::Resolved(nullptr);
            },
        .CleanupViewFunction =
            [this, self = Owner(this)](Ref<GameLostOffer>) {
                if (self.IsAlive()) RemoveNoLivesOffer();
            },
        .ID = RemoteID,
        .HistoryID = "offer_" + RemoteID,
        .Type = LostOfferType(),
    });
    if (ShowsWinIcon()) {
        _levelEnd.OnAnimationsStart.Connect(_run, [this] { SpawnWinView(); });
        _levelEnd.OnCleanUp.Connect(_run, [this] { RemoveWinView(); });
        _levelEnd.OnForecastWidgets.Connect(_run, [this](WinWidgetsForecast& forecast) {
            // The forecast may be asked for before the animations start and the icon exists, so a
            // column that could take the icon counts too. Either way the offer adds one.
            if (_winView || WinOffersColumn()) ++forecast.Offers;
        });
    }
    _lastReason = OfferViewReason::GameIconClick;
    UpdateTime();
    _buyInProgress = false;
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) {
        gallery->OnOpening.Connect(_run, [this] { ProcessGalleryOfferView(); });
    }
    // A gallery that is already open will not announce its opening again for this offer, so the
    // card is tried at once.
    ProcessGalleryOfferView();
}

void OfferEvent::OnStopped() {
    _lostOffers.RemoveOffer(RemoteID, LostOfferType());
    // ExitPopupView runs up to its hide animation and waits there. The promise is resolved and
    // cleared below in the meantime, so the queue need not wait for the animation, and
    // ExitPopupView finds nothing left to resolve when it resumes.
    if (_popupView) ExitPopupView(PopupShowResult::Continue);
    // A queued popup whose template is still loading is answered now.
    PromiseExtensions::ResolveAndClear(_popupPromise, PopupShowResult::Continue);
    DisableGalleryOfferView();
    if (const auto column = LevelOffersColumn()) column->RemoveOfferView(_ingameView);
    _ingameView = nullptr;
    RemoveWinView();
    // The lose screen may still show the banner: it goes with the offer, which can no longer be bought.
    RemoveNoLivesOffer();
    // A purchase from the banner may still be waiting for its flights. The buttons are freed now,
    // and its own later release does nothing.
    ReleaseLoseScreen();
}

// The tick is also how views catch up: a gallery or a level entered after the start gets its card
// or icon here, and the two Process methods return early once it is there.
void OfferEvent::OnEverySecond() {
    UpdateTime();
    ProcessGalleryOfferView();
    ProcessIngameOfferView();
}

void OfferEvent::OnLevelBarsBuilt() {
    if (IsRunning()) ProcessIngameOfferView();
}

void OfferEvent::UpdateTime() {
    _secondsLeft = SecondsLeft();
    UpdateViewPrices();
}

void OfferEvent::WriteCountdowns() {
    UpdateViewTimers();
}

void OfferEvent::UpdateViewTimers() {
    // The views stop at zero while _secondsLeft keeps its raw value for analytics: -1 is shown as
    // 0 but sent as -1.
    const int seconds = std::max(_secondsLeft, 0);
    for (const Handle<OfferIngameWidget>& icon : {_ingameView, _winView}) {
        if (icon) icon->SetTimer(seconds);
    }
    for (const Handle<OfferViewBase>& view : {_popupView, _galleryView, _noLivesView}) {
        if (view) view->SetTimer(seconds);
    }
}

void OfferEvent::UpdateViewPrices() {
    // A pack that has been paid for says so until it goes, rather than asking again for the price.
    const bool payable = _currency.IsEnough(Offer().Price);
    // Repeating this each second is harmless: a view already marked as bought returns from
    // ShowBought at once.
    for (const Handle<OfferViewBase>& view : {_popupView, _galleryView, _noLivesView}) {
        if (view && _purchased) view->ShowBought();
        if (view && !_purchased) view->ShowPayable(payable);
    }
}

void OfferEvent::SendOffer(OfferViewAction action) const {
    // The priority is worked out from _lastReason, so a handler sets the reason before it calls
    // this.
    SendOffer(action, OfferUtils::GetOfferPriority(_lastReason, _popupShower, RemoteID, Offer().Priority));
}

void OfferEvent::SendOffer(OfferViewAction action, int priority) const {
    const AdvertisedOffer& data = Offer();
    const CurrencyInfo price = _currency.GetAnalyticsData(data.Price);
    _analytics.SendOffer(data.name, data.id, data.id, action, _lastPlacement, _lastReason, _secondsLeft, price.Price,
                         price.Currency, "standard", priority);
}

// The popup

void OfferEvent::OnPopupPosition(WindowShowPosition position) {
    const AdvertisedOffer& data = Offer();
    const auto entry = data.PopupData.Find(
        [position](const PriorityPopupData& popup) { return popup.WindowShowPosition == position; });
    if (!entry) return;
    Enqueue({
        .Position = position,
        .Function = [this](WindowShowPosition at) { return ShowOfferPopup(at); },
        .Type = PopupViewType::Offer,
        .Cooldown = entry->Cooldown,
        .Priority = data.Priority,
        .RemoteID = RemoteID,
    });
}

Promise<PopupShowResult> OfferEvent::ShowOfferPopup(WindowShowPosition position) {
    // A repeated request while the first is pending shares its promise instead of opening another
    // popup.
    if (_popupPromise) return _popupPromise;
    const bool hasPosition = Offer().PopupData.Any(
        [position](const PriorityPopupData& popup) { return popup.WindowShowPosition == position; });
    // Only one popup at a time: one opened from an icon is not doubled by the queue.
    if (!hasPosition || _popupView || _popupOpening)
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    _popupPromise = Promise<PopupShowResult>::Pending();
    _lastPlacement = WindowShowPositionNames::Names.GetOr(position);
    _lastReason = OfferViewReason::PopupTriggered;
    // Copied first, since ShowPopupView may resolve and clear the field before it returns, when
    // the load ends at once without a view. The caller still gets the promise that was answered.
    const Promise<PopupShowResult> result = _popupPromise;
    ShowPopupView();
    return result;
}

Promise<> OfferEvent::ShowPopupView() {
    if (_popupView || _popupOpening || !IsRunning()) co_return;
    // Stands in for _popupView during the load, when there is no view yet to turn a second request
    // away.
    _popupOpening = true;
    const auto container = _scene.TryGetObject<SpawnWindowsContainer>();
    const Handle<OfferViewBase> view =
        co_await SpawnView(OfferViewType::Popup, container ? container->Transform() : nullptr);
    _popupOpening = false;
    // The offer may have ended during the load. The queue is answered here as well, or it would
    // wait for a popup that does not come.
    if (!view || !IsRunning()) {
        if (view) ObjectPool::Recycle(view);
        PromiseExtensions::ResolveAndClear(_popupPromise, PopupShowResult::Continue);
        co_return;
    }
    _popupView = view;
    // A pooled view may carry the state of its last use, so it is filled first and then given the
    // current price state, before it is reported and shown.
    SetupView(*view, OfferViewType::Popup);
    UpdateViewPrices();
    SendOffer(OfferViewAction::Show);
    view->OnBuy.Connect(_run, [this] { OnPopupBuy(); });
    view->OnExit.Connect(_run, [this] { OnPopupExit(); });
    UpdateViewTimers();
    // Back closes the popup as its Close does, and the screen under it, a level or the menu, does not hear it.
    ExitViewMediator::SetPopupActive(true);
    _exitMediator.OnBack.Connect(_run, [this] { OnBackButton(); });
    co_await view->Show();
}

Promise<> OfferEvent::ExitPopupView(PopupShowResult result) {
    // Emptying the field first makes this safe to enter twice: a call made during the hide
    // animation finds no view and just answers the promise.
    const Handle<OfferViewBase> view = std::exchange(_popupView, nullptr);
    if (!view) {
        if (const Promise<PopupShowResult> pending = std::exchange(_popupPromise, {})) pending.Resolve(result);
        co_return;
    }
    // Only a popup of ours gives the back key up: a purchase that ends after its popup has gone leaves that of
    // another offer holding it.
    ExitViewMediator::SetPopupActive(false);
    _exitMediator.OnBack.Disconnect(_run);
    view->OnBuy.Clear();
    view->OnExit.Clear();
    co_await view->Hide();
    view->Cleanup();
    ObjectPool::Recycle(view);
    // Resolved after the hide, so that the queue moves on once this popup has left the screen. The
    // field is emptied before resolving, since whoever listens may ask for a new popup straight
    // away.
    if (const Promise<PopupShowResult> pending = std::exchange(_popupPromise, {})) pending.Resolve(result);
}

void OfferEvent::OnPopupBuy() {
    // The exchange stands last on purpose: a return for want of a view must not leave
    // _buyInProgress raised. CurrencyOfferBuy lowers it again, on refusal as on success.
    if (!_popupView || std::exchange(_buyInProgress, true)) return;
    CurrencyOfferBuy(_popupView->Self().Position()).Then(this, [this](bool bought) {
        if (bought) ExitPopupView(PopupShowResult::Continue);
    });
}

void OfferEvent::OnPopupExit() {
    // The back button comes through here too, so a kind that holds its popup during a purchase
    // holds it against both ways out.
    if (_buyInProgress && HoldsPopupWhileBuying()) return;
    ExitPopupView(PopupShowResult::Continue);
}

void OfferEvent::OnBackButton() {
    if (_popupView) OnPopupExit();
}

// The card in the gallery's carousel

void OfferEvent::ProcessGalleryOfferView() {
    // _spawningCard covers the load: if it takes three seconds, the ticks in between see the flag
    // and do not start a second card.
    if (!Offer().ShowGalleryCardBanner || _galleryView || _spawningCard || !_meta.IsIn<GalleryState>()) return;
    ShowGalleryOfferView();
}

Promise<> OfferEvent::ShowGalleryOfferView() {
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery) co_return;
    _spawningCard = true;
    // Spawned without a parent: the gallery places the card itself in AddTopScrollView, once the
    // offer is known to be still running.
    const Handle<OfferViewBase> view = co_await SpawnView(OfferViewType::Gallery, nullptr);
    _spawningCard = false;
    if (!view) co_return;
    if (!IsRunning() || NeedToCleanup) {
        ObjectPool::Recycle(view);
        co_return;
    }
    _galleryView = view;
    gallery->AddTopScrollView(view);
    SetupView(*view, OfferViewType::Gallery);
    UpdateViewPrices();
    view->OnBuy.Connect(_run, [this] { OnGalleryOfferBuy(); });
    view->OnOpen.Connect(_run, [this] { OnGalleryOfferOpen(); });
    if (ReportsCardShows()) view->OnShow.Connect(_run, [this] { OnGalleryOfferShow(); });
    UpdateViewTimers();
    co_await view->Show();
}

// The card waits for the menu as the gallery's other cards do: a purchase, or the window, started while the visit's
// popups wait their turn would have one of them come over it.
void OfferEvent::OnGalleryOfferBuy() {
    if (!_galleryView || _popupShower.HoldsMenu() || std::exchange(_buyInProgress, true)) return;
    _lastPlacement = "gallery_banner";
    _lastReason = OfferViewReason::GalleryBannerClick;
    // The result is not needed: the card is not closed by its own purchase but goes with the
    // offer, in OnStopped.
    CurrencyOfferBuy(_galleryView->Self().Position());
}

// The card has room for a few goods only: its window shows them all, and the price again.
void OfferEvent::OnGalleryOfferOpen() {
    if (_popupView || _popupOpening || _buyInProgress || _popupShower.HoldsMenu()) return;
    // Set before the popup opens, so that its show, and a purchase made in it, are credited to the
    // gallery.
    _lastPlacement = "gallery_banner";
    _lastReason = OfferViewReason::GalleryBannerClick;
    ShowPopupView();
}

void OfferEvent::OnGalleryOfferShow() {
    _lastPlacement = "gallery_banner";
    _lastReason = OfferViewReason::GalleryBanner;
    SendOffer(OfferViewAction::Show);
}

void OfferEvent::DisableGalleryOfferView() {
    const Handle<OfferViewBase> view = std::exchange(_galleryView, nullptr);
    if (!view) return;
    // The view returns to a pool, so its signals are cleared, or its next user's clicks would
    // reach this offer.
    view->OnBuy.Clear();
    view->OnOpen.Clear();
    view->OnShow.Clear();
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(view);
    view->Cleanup();
    ObjectPool::Recycle(view);
}

// The icons above the board and on the win screen

Handle<OffersContainerView> OfferEvent::LevelOffersColumn() const {
    return OfferColumns::Level(_scene);
}

Handle<OffersContainerView> OfferEvent::WinOffersColumn() const {
    return OfferColumns::Win(_scene);
}

void OfferEvent::ProcessIngameOfferView() {
    if (!Offer().ShowInGameIcon || _ingameView) return;
    SpawnIngameView();
}

void OfferEvent::SpawnIngameView() {
    const auto column = LevelOffersColumn();
    // There is no column outside a level; the next tick tries again.
    if (!column) return;
    _ingameView = column->AddOfferView(IconSprite(), Offer().Priority);
    if (IconShowsDiscount()) _ingameView->SetDiscount(Offer().Discount);
    _ingameView->OnClick.Connect(_run, [this] { IngameViewOnClick(); });
    UpdateViewTimers();
}

// Serves the win screen's icon as well, so clicks there are also reported as "in_level". A popup
// opened this way has no _popupPromise, and closing it answers nobody.
void OfferEvent::IngameViewOnClick() {
    if (_popupView || _popupOpening) return;
    _lastPlacement = "in_level";
    _lastReason = OfferViewReason::GameIconClick;
    ShowPopupView();
}

void OfferEvent::SpawnWinView() {
    const auto column = WinOffersColumn();
    if (_winView || !column) return;
    _winView = column->AddOfferView(IconSprite(), Offer().Priority);
    _winView->OnClick.Connect(_run, [this] { IngameViewOnClick(); });
    UpdateViewTimers();
}

void OfferEvent::RemoveWinView() {
    const Handle<OfferIngameWidget> view = std::exchange(_winView, nullptr);
    if (const auto column = WinOffersColumn(); view && column) column->RemoveOfferView(view);
}

// The banner on the lose screen

// Each lose screen gets a banner of its own, in its own panel.
Promise<Handle<Node>> OfferEvent::SpawnNoLivesOffer(Ref<GameLostOffer>, Handle<Node> panel) {
    _lastPlacement = "no_hearts";
    _lastReason = OfferViewReason::NoHearts;
    const Handle<OfferViewBase> view = co_await SpawnView(OfferViewType::LivesLost, panel);
    if (!view) co_return nullptr;
    // An offer that has ended meanwhile can no longer be bought.
    if (!IsRunning() || NeedToCleanup) {
        ObjectPool::Recycle(view);
        co_return nullptr;
    }
    // The previous banner is kept until its successor has loaded, then recycled, since
    // _noLivesView tracks one banner at a time.
    RemoveNoLivesOffer();
    _noLivesView = view;
    // Remembers this use of the panel, so that a purchase can tell later whether the same lose
    // screen is still up.
    _noLivesScreen = panel ? panel->CurrentUse() : Owner();
    SetupView(*view, OfferViewType::LivesLost);
    UpdateViewPrices();
    view->SetupBubbleView(!EcsExtensions::IsEventEnergy(_level), EcsExtensions::IsCommonKeysEvent(_level));
    view->SetTimer(std::max(_secondsLeft, 0));
    // Connected for as long as the view is in use, not for the offer's run, hence the check that
    // the offer is still there.
    view->OnBuy.Connect(view->CurrentUse(), [this, self = Owner(this)] {
        if (self.IsAlive()) OnNoHeartsBuy();
    });
    SendOffer(OfferViewAction::Show);
    co_return view->RectTransform();
}

void OfferEvent::RemoveNoLivesOffer() {
    const Handle<OfferViewBase> view = std::exchange(_noLivesView, nullptr);
    if (!view) return;
    view->OnBuy.Clear();
    ObjectPool::Recycle(view);
}

// The lose screen's own buttons wait while the goods fly, as they do for a bundle bought there: a restart or a way
// home taken meanwhile had the lives given back to the level begun anew, or to the level under the hearts' window.
void OfferEvent::OnNoHeartsBuy() {
    // The bank's bundles raise ButtonsBlockedInEndState too, so a bundle and this banner cannot
    // both be bought at the same time.
    if (!_noLivesView || _variables.ButtonsBlockedInEndState || std::exchange(_buyInProgress, true)) return;
    _lastPlacement = "no_hearts";
    _lastReason = OfferViewReason::NoHearts;
    _holdsLoseScreen = _variables.ButtonsBlockedInEndState = true;
    // Copied because _noLivesScreen may name another lose screen by the time the goods have
    // landed.
    const Owner screen = _noLivesScreen;
    CurrencyOfferBuy(_noLivesView->Self().Position()).Then(this, [this, screen](bool bought) {
        // Runs after a refused purchase too, which must give the buttons back. The lives are
        // restored only if the price was paid and that same screen is still up.
        ReleaseLoseScreen();
        if (bought && screen.IsAlive()) RestoreAfterLoseScreenPurchase();
    });
}

void OfferEvent::ReleaseLoseScreen() {
    // Lowers the shared flag only if this offer raised it, so a hold taken by a bundle's purchase
    // stays in place.
    if (std::exchange(_holdsLoseScreen, false)) _variables.ButtonsBlockedInEndState = false;
}

void OfferEvent::RestoreAfterLoseScreenPurchase() {
    _heartRestorer.NoHeartsOfferRestoreAndReturnToGameplay();
}

// Buying

Promise<Handle<OfferViewBase>> OfferEvent::SpawnView(OfferViewType type, Handle<Node> parent) {
    const Template<OfferViewBase> original = co_await _assets.LoadTemplateWithName<OfferViewBase>(ViewKey(type));
    co_return ObjectPool::CreatePoolAndSpawn(original, parent, Vector2(0, 0));
}

// Charges, grants and reports in one go before the first wait, then waits for the flights to close
// the offer. With 700 coins and a price of 500, the balance is 200 before the goods start to fly.
// Returns whether the pack was bought.
Promise<bool> OfferEvent::CurrencyOfferBuy(Vector2 from) {
    const AdvertisedOffer& data = Offer();
    if (_purchased || !IsRunning() || !_currency.IsEnough(data.Price)) {
        _buyInProgress = false;
        co_return false;
    }
    // Raised before the price is taken, so that the views say "bought" rather than grey out for a
    // balance the purchase itself has lowered, and no other view can sell the pack again.
    _purchased = true;
    UpdateViewPrices();
    // Worked out once, so that the click and the purchase report the same priority.
    const int priority = OfferUtils::GetOfferPriority(_lastReason, _popupShower, RemoteID, data.Priority);
    SendOffer(OfferViewAction::Click, priority);
    data.Price->SetPlace(RewardedPlacementsNames::PlacementIds.At(RewardedPlacementType::Offers));
    _currency.Remove(data.Price);

    // Reads back the place set on the price above, so it must come after SetPlace: a price placed
    // at "x" marks the goods "currency_x".
    const std::string place = "currency_" + data.Price->Place();
    const bool inMenu = _game.IsIn<MetaGameState>();
    List<Promise<>> flights;
    for (const Ref<ICurrency>& good : Goods()) {
        // Goods may hold empty entries, which are neither granted nor flown.
        if (!good) continue;
        good->SetPlace(place);
        _currency.Add(good);
        flights.Add(_animator.AnimateReward(good, from, inMenu));
    }
    SendOffer(OfferViewAction::Purchase, priority);
    OnPurchased();
    co_await Promises::All(flights);

    // Left until the goods have landed: the offer asks to be disabled only now, because stopping
    // it removes the views and frees the lose screen's buttons.
    _playerData.AddPurchasedOffer(RemoteID);
    AskedToBeDisabled = true;
    _buyInProgress = false;
    co_return true;
}

}  // namespace Code
