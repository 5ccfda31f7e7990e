/*
 * Runs a chain of free and paid links that are claimed in order, and shows it as a gallery card,
 * level and win icons, a popup and a lose screen card. OnStarted creates the saved record and
 * hooks up the screens; OnEverySecond then keeps the time, the visibility and the views in step. A
 * chain waits behind an unfinished one that started earlier, and hides while no pass event runs. A
 * tap on a link goes through OnLinkClicked to ClaimLink, which books the purchase before it
 * animates anything. The popup handle, its promise and _animating guard against second windows and
 * overlapping claims.
 */
#include "shop/offers/chained_pass_offer_event.h"

#include "content/configs/ad_placements.h"
#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/chained_pass_offer.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "events/event_kinds.h"
#include "events/events_observer.h"
#include "events/offer_utils.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/bezier.h"
#include "meta/gallery/gallery_state.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/feature_events.h"
#include "shop/offers/chained_offer_progress.h"
#include "shop/offers/chained_offer_views.h"
#include "shop/offers/offers_container_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/win/level_end_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/rewards/reward_animator.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_EVENT_KIND(ChainedPassOfferEvent);

Ref<EventDataModel> ChainedPassOfferEvent::Model() const {
    return Data;
}

// Points into the player's model, so a change made through it is kept by the next save. It is null
// until OnStarted has put a record under this RemoteID.
ChainedOfferProgress* ChainedPassOfferEvent::Progress() const {
    const Ref<ChainedOfferProgress> progress = _playerData.Model().ChainedOffersProgress.GetOr(RemoteID);
    return progress ? &*progress : nullptr;
}

int ChainedPassOfferEvent::EndTimestamp() const {
    return ChainEnd(Progress(), ScheduledEvent::EndTimestamp());
}

bool ChainedPassOfferEvent::AllLinksClaimed() const {
    const ChainedOfferProgress* progress = Progress();
    // At least as many, not exactly as many: if the chain is shortened from five links to four
    // after all five were claimed, 5 >= 4 still counts as finished. Without a record nothing is
    // claimed.
    return progress && progress->PurchasedLinks.Count() >= Data->Links.Count();
}

int ChainedPassOfferEvent::ActivationStart() const {
    return _eventsObserver.GetEventActivationByRemoteId(RemoteID).StartSeconds;
}

int ChainedPassOfferEvent::FreeLinksCount() const {
    return Data->Links.Where([](const PassOfferLink& link) { return link.IsFree; }).Count();
}

void ChainedPassOfferEvent::OnStarted() {
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { SpawnWinView(); });
    _levelEnd.OnCleanUp.Connect(_run, [this] { RemoveWinView(); });
    _levelEnd.OnForecastWidgets.Connect(_run, [this](WinWidgetsForecast& forecast) {
        // Counts the icon that already stands as well as the one that SpawnWinView would still
        // add, so the forecast holds on either side of the spawn.
        if (_winView || ShowsWinView()) ++forecast.Offers;
    });
    auto& chains = _playerData.Model().ChainedOffersProgress;
    // The record has to exist before the end is fixed further down, where Progress() is used
    // without a null check. A record from an earlier session is kept, with its claimed links.
    if (!chains.ContainsKey(RemoteID)) {
        chains.Set(RemoteID, New<ChainedOfferProgress>());
        _playerData.Save();
    }
    if (Data->ShowBannerInNoHearts) {
        _lostOffers.AddOffer({
            // The lose screen may hand the card back after the offer has gone.
            .CreateViewFunction =
                [this, self = Owner(this)](Ref<GameLostOffer>, Handle<Node> panel) {
                    return self.IsAlive() ? SpawnNoLivesOffer(panel) : Promise<Handle<Node>>::Resolved(nullptr);
                },
            .CleanupViewFunction =
                [this, self = Owner(this)](Ref<GameLostOffer>) {
                    if (self.IsAlive()) RemoveNoLivesOffer();
                },
            .ID = RemoteID,
            .HistoryID = "offer_" + RemoteID,
            .Type = GameLostOfferType::ChainedPassOffer,
        });
    }
    _lastReason = OfferViewReason::GameIconClick;
    UpdateTime();
    const EventActivationData activation = _eventsObserver.GetEventActivationByRemoteId(RemoteID);
    // The full length of the window is remembered for a chain that starts out blocked:
    // OnEverySecond grants it this much time once it comes forward.
    _duration = activation.EndSeconds - activation.StartSeconds;
    _blocked = IsAnotherChainedOfferActive();
    // An end that is already fixed is left alone. A chain that came forward late has one past its
    // window, and a restart must not pull it back. A blocked chain keeps 0 until its turn comes.
    if (!_blocked && Progress()->EffectiveEndTimestamp == 0) {
        Progress()->EffectiveEndTimestamp = activation.EndSeconds;
        _playerData.Save();
    }
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) {
        gallery->OnOpening.Connect(_run, [this] {
            // The same conditions as in the tick of OnEverySecond, asked as the gallery opens so
            // that the card need not wait for the next second.
            if (_secondsLeft >= 1 && !AllLinksClaimed() && IsShown()) ShowGalleryBanner();
        });
    }
}

void ChainedPassOfferEvent::OnStopped() {
    if (Data->ShowBannerInNoHearts) _lostOffers.RemoveOffer(RemoteID, GameLostOfferType::ChainedPassOffer);
    CleanupViews();
    // The lose screen may still show the card: it goes with the offer.
    RemoveNoLivesOffer();
}

// Finds whether an active chain with an earlier start still has time and links left. With starts
// at 100, 200 and 300, the chain of 200 waits for the first, and that of 300 waits for both. The
// comparison is strict, so chains with the same start do not block each other.
bool ChainedPassOfferEvent::IsAnotherChainedOfferActive() const {
    const int start = ActivationStart();
    for (const Ref<RuntimeEvent>& entry : _eventsObserver.Events()) {
        if (entry->Status != RuntimeEventStatus::Active || entry->RemoteID == RemoteID) continue;
        const Ref<ChainedPassOfferEvent> other = entry->Event.As<ChainedPassOfferEvent>();
        if (!other || !other->Data || other->IsExpired() || other->AllLinksClaimed()) continue;
        if (other->ActivationStart() < start) return true;
    }
    return false;
}

bool ChainedPassOfferEvent::IsPassEventRunning() const {
    return _eventsObserver.Events().Any([](const Ref<RuntimeEvent>& entry) {
        // An entry may be active without an event or a model to ask, so both are tested before the
        // type is read.
        return entry->Status == RuntimeEventStatus::Active && entry->Event && entry->Event->Model() &&
               entry->Event->Model()->Type() == EventDataType::PassEvent;
    });
}

bool ChainedPassOfferEvent::IsShown() const {
    return !_blocked && IsPassEventRunning();
}

void ChainedPassOfferEvent::OnEverySecond() {
    const bool blocked = IsAnotherChainedOfferActive();
    // Only the step from blocked to free fixes a new end, so the old value of _blocked has to be
    // compared before it is overwritten below. On later ticks both values are false and the end
    // stays put.
    if (_blocked && !blocked) {
        // It comes forward, with the whole of its time from now.
        Progress()->EffectiveEndTimestamp = _timeProvider.GetTimeStamp() + _duration;
        _playerData.Save();
    }
    _blocked = blocked;
    UpdateTime();

    if (_secondsLeft >= 1 && !AllLinksClaimed()) {
        // A chain that gets hidden loses its views here. This runs again on each hidden tick,
        // which does no harm, as CleanupViews empties every handle it takes down.
        if (!IsShown()) return CleanupViews();
        // Both calls return early while their view stands, so repeating them each second only
        // fills in what is missing, for instance after the player has moved to another screen.
        ShowGalleryBanner();
        ShowIngameIcon();
    } else {
        // The event only asks to be ended here; the views are taken down in OnStopped.
        AskedToBeDisabled = true;
    }
}

void ChainedPassOfferEvent::OnLevelBarsBuilt() {
    // Puts the icon up as soon as the level's bars stand instead of at the next tick. The hook may
    // come while the event is not running, hence the first test.
    if (IsRunning() && _secondsLeft >= 1 && !AllLinksClaimed() && IsShown()) ShowIngameIcon();
}

void ChainedPassOfferEvent::UpdateTime() {
    _secondsLeft = SecondsLeft();
}

void ChainedPassOfferEvent::WriteCountdowns() {
    UpdateViewTimers();
}

void ChainedPassOfferEvent::UpdateViewTimers() {
    // Views get no negative time, though _secondsLeft may have run below zero. The methods that
    // spawn a view call this too, so a new countdown does not stay blank until the next tick.
    const int seconds = std::max(_secondsLeft, 0);
    for (const Handle<OfferIngameWidget>& icon : {_ingameView, _winView}) {
        if (icon) icon->SetTimer(seconds);
    }
    if (_popupView) _popupView->SetTimer(seconds);
    if (_galleryView) _galleryView->SetTimer(seconds);
    if (_noLivesView) _noLivesView->SetTimer(seconds);
}

// The card, the icons and the popup

void ChainedPassOfferEvent::ShowGalleryBanner() {
    if (!Data->ShowGalleryCardBanner || _galleryView || !_meta.IsIn<GalleryState>()) return;
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery) return;
    const Handle<ChainedOfferView> view = ObjectPool::CreatePoolAndSpawn(Data->GalleryView);
    _galleryView = view;
    gallery->AddTopScrollView(view);
    // The card shows the offer's icon where the asset gives it no picture of its own, as the other offers' cards do.
    view->Setup(Data->CardBg ? Data->CardBg : Data->IngameSprite, FreeLinksCount());
    // Like the gallery's other cards, it takes no tap while the menu is held.
    view->OnClick.Connect(_run, [this] {
        if (!_popupShower.HoldsMenu()) DisplayOfferPopup("gallery_banner", OfferViewReason::GalleryBannerClick);
    });
    // The card raises OnShow from its ShowInvoke, so the show is reported when the carousel
    // presents the card and not when it is spawned here.
    view->OnShow.Connect(_run, [this] { OnGalleryOfferShow(); });
    UpdateViewTimers();
}

void ChainedPassOfferEvent::ShowIngameIcon() {
    const auto column = OfferColumns::Level(_scene);
    if (!Data->ShowInGameIcon || _ingameView || !column) return;
    _ingameView = column->AddOfferView(Data->IngameSprite, Data->Priority);
    _ingameView->OnClick.Connect(_run, [this] { DisplayOfferPopup("in_level", OfferViewReason::GameIconClick); });
    UpdateViewTimers();
}

bool ChainedPassOfferEvent::ShowsWinView() const {
    return Data->ShowWinIcon && OfferColumns::Win(_scene) && IsShown();
}

void ChainedPassOfferEvent::SpawnWinView() {
    const auto column = OfferColumns::Win(_scene);
    // ShowsWinView also requires the win column, which is why the column is used below without a
    // test of its own.
    if (_winView || !ShowsWinView()) return;
    _winView = column->AddOfferView(Data->IngameSprite, Data->Priority);
    _winView->OnClick.Connect(_run, [this] { DisplayOfferPopup("in_level", OfferViewReason::GameIconClick); });
    UpdateViewTimers();
}

void ChainedPassOfferEvent::RemoveWinView() {
    // The handle is emptied first, so it does not stay set when the win screen and its column are
    // already gone.
    const Handle<OfferIngameWidget> view = std::exchange(_winView, nullptr);
    if (const auto column = OfferColumns::Win(_scene); view && column) column->RemoveOfferView(view);
}

void ChainedPassOfferEvent::CleanupViews() {
    // Not awaited: the popup is detached at once and its hiding animation runs on while the other
    // views go.
    if (_popupView) ExitPopupView(PopupShowResult::Continue);
    if (const Handle<ChainedOfferView> card = std::exchange(_galleryView, nullptr)) {
        // The card goes back to a pool, so its listeners are cleared first; otherwise its next use
        // would still call into this event.
        card->OnClick.Clear();
        card->OnShow.Clear();
        if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(card);
        ObjectPool::Recycle(card);
    }
    if (const Handle<OfferIngameWidget> icon = std::exchange(_ingameView, nullptr)) {
        if (const auto column = OfferColumns::Level(_scene)) column->RemoveOfferView(icon);
    }
    RemoveWinView();
}

void ChainedPassOfferEvent::OnGalleryOfferShow() {
    _lastPlacement = "gallery_banner";
    _lastReason = OfferViewReason::GalleryBanner;
    // The first paid link's price stands for the whole chain in this report. A chain of free links
    // only is sent with an empty price.
    const PassOfferLink* paid = Data->Links.Find([](const PassOfferLink& link) { return !link.IsFree; });
    const CurrencyInfo price = paid ? _currency.GetAnalyticsData(paid->Price) : CurrencyInfo{};
    _analytics.SendOffer(Data->name, Data->id, Data->id, OfferViewAction::Show, _lastPlacement, _lastReason,
                         _secondsLeft, price.Price, price.Currency, "standard",
                         OfferUtils::GetOfferPriority(_lastReason, _popupShower, RemoteID, Data->Priority));
    SendOfferWallAnalytics(OfferViewAction::Show, nullptr);
}

void ChainedPassOfferEvent::DisplayOfferPopup(std::string_view placement, OfferViewReason reason) {
    _openedFromLoseScreen = false;
    _lastPlacement = placement;
    _lastReason = reason;
    // The position has no effect here: ShowOfferPopup turns it into a placement only while
    // _lastPlacement is empty, and that was set just above.
    ShowOfferPopup(WindowShowPosition::GameplayStart);
}

// While no pass event runs the chain stands hidden, as on every other way in: its window would open only to be closed
// at the next tick, spending its cool-down and reporting a show that nobody could use.
void ChainedPassOfferEvent::OnPopupPosition(WindowShowPosition position) {
    if (_blocked || !IsShown()) return;
    const auto entry = Data->PopupData.Find(
        [position](const PriorityPopupData& popup) { return popup.WindowShowPosition == position; });
    if (!entry) return;
    Enqueue({
        .Position = position,
        .Function = [this](WindowShowPosition at) { return ShowOfferPopup(at); },
        .Type = PopupViewType::Offer,
        .Cooldown = entry->Cooldown,
        .Priority = Data->Priority,
        .RemoteID = RemoteID,
    });
}

Promise<PopupShowResult> ChainedPassOfferEvent::ShowOfferPopup(WindowShowPosition position) {
    // Asked again although OnPopupPosition has asked, because the chain may be hidden between
    // queueing and showing. The promise is resolved at once, so the caller is not left waiting.
    if (_blocked || !IsShown()) return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    // While a popup of this kind is open or still hiding, a second caller shares its promise and
    // learns of the same closing.
    if (_popupPromise) return _popupPromise;
    // A popup without a promise is the one opened from the lose screen, since NoHeartsClicked
    // makes none. No second window opens over it.
    if (_popupView) return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    // The banner stays blocked until ResolvePopupPromise lifts the block, which it does only for a
    // pending promise; the two have to be set together here.
    _banner.SetTmpBannerBlock(true);
    _openedFromLoseScreen = false;
    const Promise<PopupShowResult> result = _popupPromise = Promise<PopupShowResult>::Pending();
    if (_lastPlacement.empty()) {
        _lastPlacement = WindowShowPositionNames::Names.GetOr(position);
        _lastReason = OfferViewReason::PopupTriggered;
    }
    ShowPopupView(false);
    return result;
}

Promise<> ChainedPassOfferEvent::ShowPopupView(bool inOverlay) {
    if (_popupView || !IsRunning()) co_return;
    Handle<Node> parent;
    if (inOverlay) {
        if (const auto overlays = _scene.TryGetObject<SpawnOverlaysContainer>()) parent = overlays->RectTransform;
    } else if (const auto windows = _scene.TryGetObject<SpawnWindowsContainer>()) {
        parent = windows->Transform();
    }
    const Handle<ChainedOfferPopupView> view = ObjectPool::CreatePoolAndSpawn(Data->PopupView, parent, Vector2(0, 0));
    // Stored before the first await, so a second call that arrives during the opening animation
    // stops at the test above.
    _popupView = view;
    view->Setup(*Data, *Progress(), _currency);
    view->OnExit.Connect(_run, [this] { OnPopupExit(); });
    view->OnLinkClicked.Connect(_run, [this](int index) { OnLinkClicked(index); });
    UpdateViewTimers();
    SendOfferWallAnalytics(OfferViewAction::Show, nullptr);
    ExitViewMediator::SetPopupActive(true);
    _exitMediator.OnBack.Connect(_run, [this] { OnPopupExit(); });
    // The animation comes last, when the exits, the links and the countdown are wired, so the
    // popup can already be used or closed while it opens.
    co_await view->ShowView();
}

void ChainedPassOfferEvent::OnPopupExit() {
    // The cross and the back key do nothing while a claim is being presented. CleanupViews calls
    // ExitPopupView directly and is not held up by this.
    if (_animating) return;
    ExitPopupView(PopupShowResult::Continue);
}

Promise<> ChainedPassOfferEvent::ExitPopupView(PopupShowResult result) {
    _openedFromLoseScreen = false;
    // Emptied before the hiding animation, so a second exit during it cannot hide or recycle the
    // same view twice; it only resolves the promise.
    const Handle<ChainedOfferPopupView> view = std::exchange(_popupView, nullptr);
    if (!view) {
        ResolvePopupPromise(result);
        co_return;
    }
    // Only a popup of ours gives the back key up: one disposed while its goods still fly leaves that of whatever
    // opened since holding it.
    ExitViewMediator::SetPopupActive(false);
    _exitMediator.OnBack.Disconnect(_run);
    view->OnExit.Clear();
    view->OnLinkClicked.Clear();
    co_await view->HideView();
    ObjectPool::Recycle(view);
    // Without an earlier second exit, whoever waits on the promise goes on only after the window
    // is hidden and back in its pool.
    ResolvePopupPromise(result);
}

void ChainedPassOfferEvent::ResolvePopupPromise(PopupShowResult result) {
    // The member is emptied before it is resolved. Code that resumes from it can then open a new
    // popup without being handed the old promise, and a second call finds nothing to do.
    const Promise<PopupShowResult> pending = std::exchange(_popupPromise, {});
    if (!pending) return;
    _banner.SetTmpBannerBlock(false);
    pending.Resolve(result);
}

// The lose screen

Promise<Handle<Node>> ChainedPassOfferEvent::SpawnNoLivesOffer(Handle<Node> panel) {
    // A hidden chain sells nothing: the lose screen then keeps no room for its card.
    if (!IsShown()) co_return nullptr;
    _lastPlacement = "no_hearts";
    _lastReason = OfferViewReason::NoHearts;
    // A card that already stands is handed back as it is, so repeated requests from the lose
    // screen spawn no second one. The show below is reported each time.
    if (!_noLivesView) {
        const Handle<ChainedOfferView> card = ObjectPool::CreatePoolAndSpawn(Data->NoLivesView, panel, Vector2(0, 0));
        _noLivesView = card;
        card->Setup(Data->NoLivesBg ? Data->NoLivesBg : Data->IngameSprite, FreeLinksCount());
        card->SetTimer(std::max(_secondsLeft, 0));
        // Tied to the card's current use rather than to _run, with the owner tested first, because
        // the lose screen may keep the card beyond this event.
        card->OnClick.Connect(card->CurrentUse(), [this, self = Owner(this)] {
            if (self.IsAlive()) NoHeartsClicked();
        });
    }
    SendOfferWallAnalytics(OfferViewAction::Show, nullptr);
    co_return _noLivesView->RectTransform();
}

void ChainedPassOfferEvent::RemoveNoLivesOffer() {
    // Both the lose screen's cleanup and OnStopped come here; whichever is second finds an empty
    // handle and returns.
    const Handle<ChainedOfferView> card = std::exchange(_noLivesView, nullptr);
    if (!card) return;
    card->OnClick.Clear();
    ObjectPool::Recycle(card);
}

void ChainedPassOfferEvent::NoHeartsClicked() {
    if (!IsShown()) return;
    _lastPlacement = "no_hearts";
    _lastReason = OfferViewReason::NoHearts;
    _openedFromLoseScreen = true;
    // Goes past ShowOfferPopup, which would reset _openedFromLoseScreen and block the banner. The
    // flag holds until ExitPopupView, and ClaimLink reads it to decide whether lives are restored.
    ShowPopupView(true);
}

// Claiming

void ChainedPassOfferEvent::OnLinkClicked(int linkIndex) {
    ChainedOfferProgress* progress = Progress();
    if (_animating || !progress || linkIndex < 0 || linkIndex >= Data->Links.Count()) return;
    if (progress->PurchasedLinks.Contains(linkIndex)) return;
    // Links are taken strictly in order. With links 0 and 1 claimed, the next is 2, so a tap on
    // link 3 claims nothing and makes the button of link 2 bounce instead.
    if (linkIndex != ChainedOfferPopupView::NextAvailable(*progress, Data->Links.Count())) {
        if (_popupView) _popupView->PunchFirstAvailableLink(*progress);
        return;
    }
    SendOfferWallAnalytics(OfferViewAction::Click, &Data->Links[linkIndex]);
    // The button's place is read before the claim, whose animation shrinks and hides it; the goods
    // fly from here even if the popup has closed by then.
    const Vector2 start = _popupView ? _popupView->GetLinkButtonWorldPos(linkIndex) : Vector2();
    ClaimLink(linkIndex, start);
}

Promise<> ChainedPassOfferEvent::ClaimLink(int linkIndex, Vector2 start) {
    const PassOfferLink& link = Data->Links[linkIndex];
    if (!link.IsFree && !_currency.IsEnough(link.Price)) co_return;
    // Taken now: the chain's last link ends it, and closes the popup, while the goods still fly.
    const bool restoresLives = !link.IsFree && _openedFromLoseScreen;
    // From here to the end of the presentation, OnLinkClicked and OnPopupExit ignore taps, so no
    // second claim can start while this one is shown.
    _animating = true;
    if (!link.IsFree) {
        link.Price->SetPlace(RewardedPlacementsNames::PlacementIds.At(RewardedPlacementType::Offers));
        _currency.Remove(link.Price);
    }
    Progress()->PurchasedLinks.Add(linkIndex);
    _playerData.Save();
    SendOfferWallAnalytics(OfferViewAction::Purchase, &link);
    for (const Ref<ICurrency>& reward : link.Rewards) {
        reward->SetPlace("chained_offer_" + RemoteID);
        _currency.Add(reward);
        // Held back here and let go by ReserveRemove in AnimateReward. Both ask CountsUpInBar, so
        // a good is released exactly when it was reserved.
        if (CountsUpInBar(reward)) _currency.ReserveAdd(reward);
    }
    // The link is marked and the goods are added by now. What follows is for show, so a popup that
    // closes midway costs the player nothing.
    co_await RunPurchasePresentation(linkIndex, start);
    // Only a popup opened from the lose screen's card gives the lives back: the placement outlives it.
    if (restoresLives) {
        _heartRestorer.NoHeartsOfferRestoreAndReturnToGameplay();
        ExitPopupView(PopupShowResult::Continue);
    }
    _animating = false;
}

Promise<> ChainedPassOfferEvent::RunPurchasePresentation(int linkIndex, Vector2 start) {
    if (_popupView) co_await _popupView->AnimateLinkPurchase(linkIndex);
    // Tested again, because the popup may have gone during the await. The refresh follows the
    // tick, so the next link opens only once this one is seen to be claimed.
    if (_popupView) _popupView->RefreshStates(*Progress(), Data->Links.Count());
    List<Promise<>> flights;
    for (const Ref<ICurrency>& reward : Data->Links[linkIndex].Rewards) flights.Add(AnimateReward(reward, start));
    // The flights run side by side, and the claim waits for the slowest of them.
    co_await Promises::All(flights);
}

// Coins and tickets stay out of their bars from the claim on: the flight holds them back as it sets off, and
// lets its bar count up to them as its icons land.
bool ChainedPassOfferEvent::CountsUpInBar(const Ref<ICurrency>& good) {
    return good.Is<Coins>() || good.Is<Ticket>();
}

Promise<> ChainedPassOfferEvent::AnimateReward(const Ref<ICurrency>& good, Vector2 start) {
    if (CountsUpInBar(good)) _currency.ReserveRemove(good);
    // Points for the pass event fly as golden tiles to the popup's title; points for other events
    // fall through to the common animation at the end.
    if (const auto points = good.As<EventPoints>(); points && points->EventType() == EventDataType::PassEvent) {
        return AnimateGoldenTiles(points->Amount(), start);
    }
    // Where the gallery's tab is not on the screen, as in a level, boosters land on the booster bar as any others do.
    if (const auto booster = good.As<BoosterCurrency>()) {
        if (const auto tab = GalleryTabOnScreen()) return AnimateBoosters(booster, start, tab->Self().Position());
    }
    return _animator.AnimateReward(good, start, _game.IsIn<MetaGameState>());
}

Promise<> ChainedPassOfferEvent::AnimateGoldenTiles(int amount, Vector2 start) {
    // The title is the target, so without a popup there is nowhere to fly. The points were already
    // added in ClaimLink, and skipping the flight loses none.
    if (!_scene.TryGetObject<AnimationWindow>() || amount == 0 || !_popupView) return Promise<>::Resolved();
    const Vector2 target = _popupView->TitleWorldPos();
    List<Promise<>> flights;
    for (int i = 0; i < std::min(amount, MaxFlyingIcons); ++i) {
        flights.Add(FlyIcon(Data->GoldenTiles, start, target, RewardFlyExtraDuration));
    }
    return Promises::All(flights);
}

Handle<TabMainButton> ChainedPassOfferEvent::GalleryTabOnScreen() const {
    const auto menu = _scene.TryGetObject<BottomPanelView>();
    if (!menu || !menu->IsEnabled() || !menu->GalleryButton) return nullptr;
    // The button may exist under an inactive parent, so its state in the whole hierarchy decides.
    // A null result sends boosters the common way.
    return menu->GalleryButton->Self().ActiveInHierarchy() ? menu->GalleryButton : nullptr;
}

// A chain's boosters fly to the gallery's tab, where the next level starts, in the chain's own pictures, or in the
// booster's own where the chain has none of it; the booster buttons hold them back until each icon lands.
Promise<> ChainedPassOfferEvent::AnimateBoosters(Ref<BoosterCurrency> good, Vector2 start, Vector2 target) {
    const int amount = good->Amount();
    // Leaves before anything is reserved, as no flight would follow to release it.
    if (!_scene.TryGetObject<AnimationWindow>() || amount == 0) co_return;
    const BoosterType type = CurrencyProcessor::GetBoosterType(good);
    // The whole amount is held back before the first icon sets off, and FlyBooster releases a
    // share with each landing.
    BoosterUtils::ReserveBooster(type, amount);
    const int icons = std::min(amount, MaxFlyingIcons);
    // Past as many as fly, each icon carries a share of the amount; what is left over lands with the last.
    const int perIcon = amount <= MaxFlyingIcons ? 1 : RoundToInt(static_cast<double>(amount) / MaxFlyingIcons);
    // The chain's own picture goes first; the config's is used only when the chain has none for
    // this type.
    const Sprite own = Data->BoosterSprite(type);
    const Sprite sprite = own ? own : _configs.BoostersConfig->SpriteOf(type);
    List<Promise<>> flights;
    for (int i = 0; i < icons; ++i) flights.Add(FlyBooster(sprite, type, perIcon, start, target));
    co_await Promises::All(flights);
    if (const int rest = amount - perIcon * icons; rest > 0) BoosterUtils::ReserveBooster(type, -rest);
}

Promise<> ChainedPassOfferEvent::FlyBooster(Sprite sprite, BoosterType type, int carried, Vector2 start,
                                            Vector2 target) {
    co_await FlyIcon(sprite, start, target, 0);
    // Each icon has its own coroutine, so its share is released at its own landing. When FlyIcon
    // has no view to fly, it resolves at once and the release still happens.
    BoosterUtils::ReserveBooster(type, -carried);
}

Promise<> ChainedPassOfferEvent::FlyIcon(const Sprite& sprite, Vector2 start, Vector2 target, float extra) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const Handle<FlyAnimationView> view = window ? window->GetCoinView(sprite) : nullptr;
    if (!view) return Promise<>::Resolved();
    // The window's scale turns its layout units into world units; the curve below is multiplied by
    // it and the distance divided by it, so the flight looks alike at any window size.
    const float unit = window->RootScale().x;
    view->Self().SetPosition(start).SetLocalScale(Scale);
    // The curve's middle point lies in a random direction from the start, up to 400 layout units
    // away, which spreads icons that leave from the same spot.
    const Vector2 control = start + Random::InsideUnitCircle() * Random::Range(300.0f, 400.0f) * unit;
    // Measured from the control point to the target, not from the start. At a scale of 0.01, a
    // world distance of 12.18 is 1218 units, which gives 0.5 plus the extra.
    const float duration = Length(target - control) / unit / 2436 + extra;
    return Tweens::Value(view, 0, 1, duration,
                         [view, start, control, target](float t) {
                             view->Self().SetPosition(Bezier::QuadraticLerp(start, control, target, t));
                         })
        .SetEase(Ease::Linear)
        .OnComplete(view, [view] { ObjectPool::Recycle(view); });
}

void ChainedPassOfferEvent::SendOfferWallAnalytics(OfferViewAction action, const PassOfferLink* link) const {
    List<Ref<ICurrency>> rewards;
    // A null link stands for the whole chain: the goods of all links are reported together and the
    // price stays empty.
    if (link) {
        rewards = link->Rewards;
    } else {
        for (const PassOfferLink& each : Data->Links) rewards.AddRange(each.Rewards);
    }
    // A free link, or one without a price, is sent with an empty price as well, so
    // GetAnalyticsData is asked only about a price that exists.
    const bool hasPrice = link && !link->IsFree && link->Price;
    const CurrencyInfo price = hasPrice ? _currency.GetAnalyticsData(link->Price) : CurrencyInfo{};
    _analytics.SendOfferWall(Data->name, RemoteID, "sequential", action, _lastPlacement, _lastReason,
                             EndTimestamp() - _timeProvider.GetTimeStamp(), rewards, price.Price, price.Currency,
                             OfferUtils::GetOfferPriority(_lastReason, _popupShower, RemoteID, Data->Priority),
                             link && link->IsFree);
}

}  // namespace Code
