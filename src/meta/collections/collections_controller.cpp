/*
 * Builds the list of level collections on offer, shows them as pooled cards, and sells them for
 * coins, tickets or watched ads. A rebuild lists what is already in memory and starts the loads it
 * can; a finished load only raises a flag, which `Tick` turns into one more rebuild. `SetupViews`
 * turns the list into states, records and sorted cards, whose clicks come back through
 * `BuyCollection` or `OpenCollection`. `GetState` derives a state afresh from the condition, the
 * price and the player's model, so the model has to change before a card is set up again.
 * `ManualTick` does its work only between `SetupViews` and `Dispose`.
 */
#include "meta/collections/collections_controller.h"

#include <tuple>

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/collections_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/scheduled_collections_config.h"
#include "content/data/level_collection.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/badges/badges_state.h"
#include "meta/badges/badges_view.h"
#include "meta/collections/collections_item_view.h"
#include "meta/collections/collections_state.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_controller.h"
#include "states/game/meta_state_payload.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/windows/floating_text_window.h"

namespace Code {

REGISTER_SERVICE(CollectionsController);

namespace {

constexpr auto AdPlacement = RewardedPlacementType::Collections;

bool IsAdPrice(const Ref<ICurrency>& price) {
    return price && price.As<AdPrice>();
}

// A collection with no price object counts as free, so callers need no null check of their own.
bool IsFree(const Ref<ICurrency>& price) {
    return !price || price.As<FreePrice>();
}

/// The block and the place inside it of a card, and then, among the locked ones of a place, the nearest to open first.
std::tuple<int, int, int> SortKey(const CollectionsItemView& item) {
    // Tuples compare from left to right, and the smaller one stands first. A regular collection 2
    // levels from opening gives {2, 2, 2} and one 5 levels away gives {2, 2, 5}, so the nearer one
    // leads; an unlocked regular one gives {2, 0, 0} and stands before both.
    const CollectionsItemState state = item.State();
    const CollectionType type = item.CurrentCollectionData.Type;
    if (state == CollectionsItemState::Completed) {
        switch (type) {
            case CollectionType::Premium: return {3, 0, 0};
            case CollectionType::FromEvent: return {3, 1, 0};
            default: return {3, 2, 0};
        }
    }
    const int wait = state == CollectionsItemState::ConditionLocked ? item.LockedLevels() : 0;
    // Clip collections turn the usual order round: those still locked or priced get 0 and stand
    // before the unlocked ones, which get 1. In the other blocks unlocked cards lead.
    if (type == CollectionType::Premium) return {0, state == CollectionsItemState::Unlocked ? 1 : 0, wait};
    const int block = type == CollectionType::FromEvent ? 1 : 2;
    switch (state) {
        case CollectionsItemState::Unlocked: return {block, 0, 0};
        case CollectionsItemState::ConditionLocked: return {block, 2, wait};
        // Cards locked by a price or by ads share one place, after the unlocked cards of their
        // block and before those still waiting for levels.
        default: return {block, 1, 0};
    }
}

}  // namespace

int ActiveCollectionData::CompareTo(const ActiveCollectionData& other) const {
    // The order of the enum's values decides which type comes first in `ActiveCollections`; the
    // tab has its own order, from `SortKey`.
    if (Type != other.Type) return static_cast<int>(Type) < static_cast<int>(other.Type) ? -1 : 1;
    if (IndexWithinType != other.IndexWithinType) return IndexWithinType < other.IndexWithinType ? -1 : 1;
    return 0;
}

int CollectionViewComparer::Compare(const Handle<CollectionsItemView>& x, const Handle<CollectionsItemView>& y) {
    // Empty handles go to the end and equal each other, which keeps the ordering consistent for
    // the sort and keeps `SortKey` from dereferencing one.
    if (!x || !y) return x ? -1 : (y ? 1 : 0);
    const auto a = SortKey(*x);
    const auto b = SortKey(*y);
    return a < b ? -1 : (b < a ? 1 : 0);
}

void CollectionViewUtils::SetupView(CollectionsItemView& item, const CollectionsViewSetupData& record) {
    item.SetLoading(false);
    // `ManualTick` passes over cards without this flag, so a card can be marked as seen only after
    // it has been filled here.
    item.Loaded = true;
    item.Setup(record.Data);

    const int levels = record.Data.Collection->Levels.Count();
    // The plain total is shown both before the start and after the end. With 12 levels, 0 or 12
    // completed shows just 12, while 5 completed shows 5 of 12.
    if (record.LevelsCompleted < 1 || record.LevelsCompleted >= levels) {
        item.SetCountSingle(levels);
    } else {
        item.SetCountProgress(record.LevelsCompleted, levels);
    }

    switch (record.State) {
        case CollectionsItemState::ConditionLocked: item.SetLockedLevels(record.LockedTextInt); break;
        case CollectionsItemState::PriceLocked: item.SetPrice(record.Price); break;
        case CollectionsItemState::AdLocked:
            // At least one ad is asked for, even when the price is missing or its amount is 0, so
            // the counter never has a target of zero.
            item.SetAdPrice(record.AdsWatched, record.Price ? std::max(1, record.Price->Amount()) : 1,
                            record.HasTickets);
            item.SetAdButtonReady(record.AdReady);
            break;
        case CollectionsItemState::Unlocked:
        case CollectionsItemState::Completed: break;
        // A new state added to the enum fails loudly here until it gets a case of its own.
        default: throw std::out_of_range("state");
    }
    item.SetState(record.State);

    if (record.Data.Collection->VideoClip) {
        item.InitRt();
        item.PlayVideo(record.Data.Collection->VideoClip);
    } else {
        // The same card can be set up more than once, so the branch without a clip clears the
        // video instead of leaving the card as it was.
        item.ClearVideo();
    }
    item.ToggleInformer(record.NeedShowInformer);
}

void CollectionsController::Initialize() {
    _currency.OnCollectionAdd.Connect(this, &CollectionsController::OnCollectionRewardAdd);
    RefreshActiveCollections();
}

void CollectionsController::Tick() {
    // The flag is cleared before the rebuild, not after it. Several loads that finish between two
    // ticks cost one rebuild, and a request raised during the rebuild itself is kept for the next
    // tick.
    if (std::exchange(_isNeedRefresh, false)) RefreshActiveCollections();
}

void CollectionsController::RefreshActiveCollections() {
    ActiveCollections.Clear();
    const List<std::string>& regular = _configs.CollectionsConfig->CollectionsData;
    List<std::string> fromEvents;
    for (const std::string& id : _playerData.Model().CollectionsFromEvents) {
        // An id present in both lists is taken from the regular one only, so the same collection
        // doesn't get two entries.
        if (!regular.Contains(id)) fromEvents.Add(id);
    }
    AddCollections(fromEvents, CollectionType::FromEvent, true);
    AddCollections(regular, CollectionType::Regular, false);
    // The two calls above append in list order, and clip collections from either list take the
    // `Premium` type, so the types are grouped only after this sort.
    ActiveCollections.Sort(
        [](const ActiveCollectionData& a, const ActiveCollectionData& b) { return a.CompareTo(b) < 0; });
    OnActiveCollectionsRefreshed.Raise();
}

void CollectionsController::AddCollections(const List<std::string>& ids, CollectionType type, bool reversed) {
    const int count = ids.Count();
    for (int i = 0; i < count; ++i) {
        const std::string& id = ids[i];
        // An id without an asset key is passed over quietly. Its index stays unused, which does no
        // harm, as indexes serve only for comparison.
        if (!_assets.HasKey(id)) continue;
        switch (_assets.GetAssetState(id)) {
            case AssetState::Loaded: {
                // The scheduler loads a collection that an event runs as any event's asset.
                Ref<LevelCollection> collection = _assets.TryGetFromMemory<LevelCollection>(id);
                if (!collection) collection = _assets.TryGetFromMemory<EventDataModel>(id).As<LevelCollection>();
                // This leaves the switch, not the loop: an asset in memory that is no level
                // collection is skipped and the next id is tried.
                if (!collection) break;
                // With three event ids, `reversed` gives them the indexes 2, 1 and 0, so the last
                // one in the player's list sorts first. A clip overrides the type that was passed
                // in.
                ActiveCollections.Add({.Type = collection->VideoClip ? CollectionType::Premium : type,
                                       .IndexWithinType = reversed ? count - 1 - i : i,
                                       .Collection = collection});
                break;
            }
            case AssetState::Unloaded:
                if (_assets.CanLoadAsset(id)) {
                    // The loaded collection is not added here. The callback asks for a whole
                    // rebuild, so that the list is sorted and its listeners are told in one place.
                    _assets.Load<LevelCollection>(id).Then(this, [this](const auto&) { _isNeedRefresh = true; });
                }
                break;
            // In any other state the id is left out for now and no second load is started.
            default: break;
        }
    }
}

bool CollectionsController::AsksPrice(const LevelCollection& collection) const {
    return !IsFree(collection.Price) && !_playerData.Model().AcquiredCollections.Contains(collection.ID());
}

CollectionsItemState CollectionsController::GetState(const LevelCollection& collection) const {
    // The condition comes before the price, so a collection already acquired still shows as
    // condition-locked while its condition fails.
    if (!ScriptableEventsExtensions::CheckCondition(collection.Condition, _factory)) {
        return CollectionsItemState::ConditionLocked;
    }
    const PlayerModel& model = _playerData.Model();
    if (AsksPrice(collection)) {
        return IsAdPrice(collection.Price) ? CollectionsItemState::AdLocked : CollectionsItemState::PriceLocked;
    }
    const Ref<CollectionProgress> progress = model.CollectionsProgress.GetOr(collection.ID());
    // Completion is read from the stored flag, not counted here. `CheckRewardLevelsProgress`
    // brings that flag up to date, which is why `SetupViews` calls it before asking for the state.
    return progress && progress->AllLevelsCompleted ? CollectionsItemState::Completed : CollectionsItemState::Unlocked;
}

void CollectionsController::SetupViews() {
    // Cards and subscriptions of an earlier fill are released first. If the badges screen is
    // absent, the method then returns with the tab marked as closed, and `ManualTick` stays idle.
    Dispose();
    RefreshActiveCollections();
    _badgesView = _scene.TryGetObject<BadgesView>();
    if (!_badgesView) return;
    _unlockedCollectionsCount = 0;

    // A ticket stands in for an ad, so a player who has one gets working ad buttons without asking
    // whether an ad is loaded.
    bool adReady = _playerData.HasTickets();
    const bool anyAdLocked = ActiveCollections.Any([this](const ActiveCollectionData& entry) {
        return GetState(*entry.Collection) == CollectionsItemState::AdLocked;
    });
    // The ad opportunity is reported only when an ad could really be used: some card is locked by
    // ads and there is no ticket to pay with.
    if (anyAdLocked && !_playerData.HasTickets()) {
        AnalyticsFacade::SendAdOpportunity();
        adReady = _rewardedAds.AdReady(AdPlacement);
        // No ad yet: the ad prices turn on when one loads.
        if (!adReady) _rewardedAds.OnRewardedReady.Connect(this, &CollectionsController::OnAdReady);
    }

    // The loop runs over a copy. `CheckRewardLevelsProgress` may raise `OnCollectionComplete`, and
    // a listener that rebuilt `ActiveCollections` would otherwise invalidate the iteration.
    for (const ActiveCollectionData& entry : List<ActiveCollectionData>(ActiveCollections)) {
        const Handle<CollectionsItemView> item =
            ObjectPool::CreatePoolAndSpawn(Template<CollectionsItemView>::Default(), _badgesView->Content);
        item->Active = true;
        item->SetLoading(true);
        _views.Add(item);
        CheckRewardLevelsProgress(*entry.Collection);
        const CollectionsItemState state = GetState(*entry.Collection);
        // Cards locked by a price or by ads count too: the number means collections whose
        // condition is met, and it is compared with the seen ones in `RefreshCollectionsInformer`.
        if (state != CollectionsItemState::ConditionLocked) ++_unlockedCollectionsCount;
        SetupView(item, entry, state, adReady);
    }

    // Sorting has to wait until every card is filled, because `SortKey` reads the state and the
    // levels left from the card itself. The sibling indexes then carry the order over to the
    // layout.
    _views.Sort([](const auto& a, const auto& b) { return CollectionViewComparer::Compare(a, b) < 0; });
    for (int i = 0; i < _views.Count(); ++i) _views[i]->Self().SetSiblingIndex(i);

    _tickets.OnUpdate.Connect(this, &CollectionsController::OnTicketsUpdate);
    _coins.OnUpdate.Connect(this, &CollectionsController::OnCoinsUpdate);
    const Handle<BottomPanelView> bottom = _scene.TryGetObject<BottomPanelView>();
    _badgesView->Rebuild(bottom ? bottom->GetBottomHeight() : 0, true);
    _isCollectionsTab = true;
    RefreshCollectionsInformer();
}

void CollectionsController::SetupView(const Handle<CollectionsItemView>& item, const ActiveCollectionData& data,
                                      CollectionsItemState state, bool adReady) {
    const LevelCollection& collection = *data.Collection;
    const PlayerModel& model = _playerData.Model();
    CollectionsViewSetupData record{.Data = data,
                                    .State = state,
                                    .AdReady = adReady,
                                    .Price = collection.Price,
                                    .AdsWatched = model.RewardedAdProgress.GetOr(collection.ID(), 0),
                                    .HasTickets = _playerData.HasTickets()};
    item->SetLoading(true);
    item->PlaceState(state);
    // A condition-locked card gets no new mark, in step with `ManualTick`, which doesn't mark such
    // cards as seen and so could not clear it.
    record.NeedShowInformer =
        state != CollectionsItemState::ConditionLocked && !model.SeenCollections.Contains(collection.ID());
    if (state == CollectionsItemState::ConditionLocked) {
        record.LockedTextInt = LevelsCompletedConditions::LevelsLeft(collection.Condition, model);
    }
    if (const Ref<CollectionProgress> progress = model.CollectionsProgress.GetOr(collection.ID())) {
        for (const std::string& id : progress->CompletedLevels) {
            // A completed level that has an entry in `LevelsProgress` is left out. With 8 levels
            // completed and 2 of them in progress again, the card counts 6.
            if (!progress->LevelsProgress.ContainsKey(id)) ++record.LevelsCompleted;
        }
    }

    // This runs again on the same card after a purchase. Dropping both handlers first keeps clicks
    // from firing twice and takes the buy action off a card that now opens.
    item->OnItemClick.Disconnect(this);
    item->OnBuyClick.Disconnect(this);
    if (state == CollectionsItemState::Unlocked || state == CollectionsItemState::Completed) {
        item->OnItemClick.Connect(this, &CollectionsController::OpenCollection);
    } else if (state != CollectionsItemState::ConditionLocked) {
        item->OnBuyClick.Connect(this, &CollectionsController::BuyCollection);
    }
    _viewsMap[collection.ID()] = item;
    // Only a coin-type price can be out of reach; cards in the other states are set as affordable
    // so that they don't keep a dimmed look.
    item->SetAffordable(state != CollectionsItemState::PriceLocked || _currency.IsEnough(collection.Price));
    CollectionViewUtils::SetupView(*item, record);
}

void CollectionsController::CheckRewardLevelsProgress(const LevelCollection& collection) {
    PlayerModel& model = _playerData.Model();
    Ref<CollectionProgress> progress = model.CollectionsProgress.GetOr(collection.ID());
    for (const std::string& level : collection.Levels) {
        // Marks are moved into the collection's own progress and removed from the model, so each
        // is used once. The loop walks the collection's levels, not the marks, so removing one is
        // harmless to the iteration.
        if (!model.MarkCompleteCollections.Contains(level)) continue;
        // A progress record is created only when there is a mark to store; a collection with
        // neither is left without one by the early return below.
        if (!progress) progress = model.CollectionsProgress[collection.ID()] = New<CollectionProgress>();
        progress->CompletedLevels.Add(level);
        model.MarkCompleteCollections.Remove(level);
    }
    if (!progress) return;
    const bool wasCompleted = progress->AllLevelsCompleted;
    // The flag is computed anew each time, so it can also fall back: with 10 levels completed, a
    // collection that grows to 12 is no longer complete. The event is raised only on the change
    // from incomplete to complete.
    progress->AllLevelsCompleted = progress->CompletedLevels.Count() >= collection.Levels.Count();
    if (!wasCompleted && progress->AllLevelsCompleted) OnCollectionComplete.Raise();
}

void CollectionsController::ManualTick() {
    if (!_isCollectionsTab || !_badgesView) return;
    _tickTime += Time::DeltaTime();
    // Frame times add up until a full second has passed, which spares the visibility checks on the
    // other frames. The surplus is dropped, so the interval is slightly over a second.
    if (_tickTime < 1) return;
    _tickTime = 0;

    for (const Handle<CollectionsItemView>& item : _views) {
        if (!item || !item->Active || !item->Loaded || item->State() == CollectionsItemState::ConditionLocked) continue;
        const std::string& id = item->CurrentCollectionData.Collection->ID();
        // Being in the list is not enough: a card further down keeps its mark until it is scrolled
        // into view.
        if (_playerData.Model().SeenCollections.Contains(id) || !_badgesView->IsViewVisible(item->ViewRt())) continue;
        _playerData.AddSeenCollection(id);
        item->ToggleInformer(false);
    }
    RefreshCollectionsInformer();
}

void CollectionsController::RefreshCollectionsInformer() {
    if (!_badgesView) return;
    // With 5 open collections and 4 seen ids the tab's mark is on; once the fifth card is seen, it
    // goes off.
    _badgesView->CollectionsInformer(_playerData.Model().SeenCollections.Count() < _unlockedCollectionsCount);
}

void CollectionsController::Dispose() {
    for (const Handle<CollectionsItemView>& item : _views) {
        if (!item) continue;
        // Handlers come off before the card returns to the pool, so whoever uses it next doesn't
        // trigger this controller.
        item->OnItemClick.Disconnect(this);
        item->OnBuyClick.Disconnect(this);
        item->Clear();
    }
    ObjectPool::RecycleAll(_views);
    _viewsMap.Clear();
    _rewardedAds.OnRewardedReady.Disconnect(this);
    _coins.OnUpdate.Disconnect(this);
    _isCollectionsTab = false;
}

Handle<CollectionsItemView> CollectionsController::ShownItem(const std::string& id) const {
    // Callers treat null as "no card to update". A purchase or an ad that ends after the tab was
    // emptied still counts for the player, just without the visuals.
    const Handle<CollectionsItemView> item = _viewsMap.GetOr(id);
    return item && item->Active ? item : nullptr;
}

void CollectionsController::BuyCollection(const ActiveCollectionData& data) {
    const Ref<ICurrency>& price = data.Collection->Price;
    // Ad prices leave here, before the balance check, as they are paid by watching and not from a
    // balance.
    if (IsAdPrice(price)) return ShowAd(data);
    if (!_currency.IsEnough(price)) {
        // When the balance is too small the bank opens and the purchase ends there: nothing is
        // taken, and the player has to press the button again.
        _bank.Setup(BankEnterType::FromCollections, false, true);
        return;
    }
    // The place is set before the removal, so that it is already on the price when the currency is
    // taken.
    price->SetPlace("buy_collection");
    _currency.Remove(price);
    // The coins paid fly from the bar into the card's button, as coins do wherever they are spent or won.
    if (const Handle<CollectionsItemView> item = ShownItem(data.Collection->ID()))
        _coinsAnimation.AnimateSpentCoins(price->Amount(), item->BuyButtonViewport() * Screen::Size());
    ProcessPurchasedCollection(data);
}

void CollectionsController::ShowAd(const ActiveCollectionData& data) {
    const std::string id = data.Collection->ID();
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(AdPlacement));
        ticket->PlacementType = AdPlacement;
        _currency.Remove(ticket);
        const Handle<CollectionsItemView> item = ShownItem(id);
        const Handle<FloatingTextWindow> floating = _scene.TryGetObject<FloatingTextWindow>();
        if (item && floating) {
            const Vector2 point = item->BuyButtonViewport();
            floating->ShowTicketUse(point.x, point.y);
        }
        // One ticket equals one watched ad, not the whole price: a collection that asks for 3 ads
        // takes 3 tickets, or a mix of both.
        return AdWatchProgress(data);
    }
    if (_rewardedAds.AdReady(AdPlacement)) {
        // The callback runs after this call has returned, so it keeps its own copy of `data`; the
        // card that owned the original may be recycled by then. An ad that was not watched to its
        // end adds nothing.
        _rewardedAds.ShowRewardedAd(AdPlacement).Then(this, [this, data](bool watched) {
            if (watched) AdWatchProgress(data);
        });
        return;
    }
    if (const Handle<CollectionsItemView> item = ShownItem(id)) {
        // With no ad to show, the button is turned off and `OnAdReady` turns it on again once an
        // ad for this placement has loaded.
        item->SetAdButtonReady(false);
        _rewardedAds.OnRewardedReady.Connect(this, &CollectionsController::OnAdReady);
    }
}

void CollectionsController::OnAdReady() {
    // The event doesn't say which placement became ready, so that is asked again before any button
    // is turned on.
    if (!_rewardedAds.AdReady(AdPlacement)) return;
    for (const Handle<CollectionsItemView>& item : _views) {
        if (item && item->Active && item->State() == CollectionsItemState::AdLocked) item->SetAdButtonReady(true);
    }
}

void CollectionsController::AdWatchProgress(const ActiveCollectionData& data) {
    const std::string id = data.Collection->ID();
    const int amount = std::max(1, data.Collection->Price->Amount());
    _rewardedAds.AddWatchItemProgress(id);
    // For a price of 3 ads, the first two only move the counter on the card and the third hands
    // over the collection. An amount of 0 is treated as 1, the same minimum that the card
    // displays.
    if (_rewardedAds.IsAllWatched(id, amount)) return ProcessPurchasedCollection(data);
    if (const Handle<CollectionsItemView> item = ShownItem(id)) {
        item->SetAdPrice(_rewardedAds.WatchedAmount(id), amount, _playerData.HasTickets());
    }
}

void CollectionsController::ProcessPurchasedCollection(const ActiveCollectionData& data) {
    const LevelCollection& collection = *data.Collection;
    // Ownership is recorded first, because `GetState` below looks it up through `AsksPrice`; in
    // the other order the card would be set up as still locked.
    _playerData.AddCollection(collection.ID());
    AnalyticsFacade::SendCollectionPurchased(collection.ID(), IsAdPrice(collection.Price) ? "ad" : "coins",
                                             LevelsCompletedConditions::RequiredCount(collection.Condition));
    if (const Handle<CollectionsItemView> item = ShownItem(collection.ID())) {
        // The card is refilled where it stands and its click now opens the collection. It moves to
        // its new place in the order only at the next `SetupViews`.
        SetupView(item, data, GetState(collection), _rewardedAds.AdReady(AdPlacement));
        // The card that has just been bought bounces as it takes its colours, so that the purchase is seen.
        item->PlayBought();
    }
    _playerData.Save();
}

void CollectionsController::OnTicketsUpdate(int) {
    for (const Handle<CollectionsItemView>& item : _views) {
        if (!item || !item->Active || item->State() == CollectionsItemState::Unlocked) continue;
        if (!IsAdPrice(item->CurrentCollectionData.Collection->Price)) continue;
        // The number passed by the event is ignored and the player data is asked instead, the same
        // source that `SetupView` uses, so both show the same icon.
        item->SetAdIcon(_playerData.HasTickets());
    }
}

void CollectionsController::OnCoinsUpdate(int) {
    for (const Handle<CollectionsItemView>& item : _views) {
        // Only cards with a price to pay from the balance depend on it; the others keep what
        // `SetupView` gave them.
        if (!item || !item->Active || item->State() != CollectionsItemState::PriceLocked) continue;
        item->SetAffordable(_currency.IsEnough(item->CurrentCollectionData.Collection->Price));
    }
}

void CollectionsController::OpenCollection(const ActiveCollectionData& data) {
    _menu.Enter<CollectionsState>(
        CollectionsStatePayload{.Collection = data.Collection, .AnimateEnter = true, .PreserveScroll = false});
}

bool CollectionsController::HasUnseenCollections() const {
    const PlayerModel& model = _playerData.Model();
    // This works from the list and not from cards, so it can be asked while the tab is closed.
    // Only the condition matters: a collection that still has to be bought counts as unseen too.
    return ActiveCollections.Any([&](const ActiveCollectionData& entry) {
        return !model.SeenCollections.Contains(entry.Collection->ID()) &&
               ScriptableEventsExtensions::CheckCondition(entry.Collection->Condition, _factory);
    });
}

int CollectionsController::GetCompletedLevelsCount(const std::string& collectionId) const {
    const Ref<CollectionProgress> progress = _playerData.Model().CollectionsProgress.GetOr(collectionId);
    // Levels being replayed are included here, unlike in the count that a card shows. A collection
    // never started gives 0.
    return progress ? progress->CompletedLevels.Count() : 0;
}

List<std::string> CollectionsController::GetEndedScheduledCollections(int from, int to) const {
    List<std::string> result;
    List<int> endTimes;
    for (const Ref<EventData>& event : _configs.ScheduledCollectionsConfig->GetEventsAsEnumerable()) {
        if (!event || !event->IsActive || event->EventType != EventDataType::Collection) continue;
        int end = 0;
        if (const auto date = event->Activation.As<DateActivationData>()) {
            end = date->DateTimePicker.EndTimeStamp({});
        } else if (const auto duration = event->Activation.As<DateDurationActivationData>()) {
            end = duration->DateTimePicker.EndTimeStamp({});
        } else {
            continue;
        }
        // The range leaves out `from` and includes `to`: for 100 and 200, an end at 100 is skipped
        // and one at 200 is taken. Calls whose ranges adjoin therefore report each end once.
        if (end <= from || end > to) continue;
        // The two lists are kept in step, sorted by end time downwards. Ends of 150, 180 and 150
        // become 180, 150, 150, and the later of two equal ones goes after the earlier.
        int index = 0;
        while (index < endTimes.Count() && endTimes[index] >= end) ++index;
        endTimes.Insert(index, end);
        result.Insert(index, event->GameEventId);
    }
    return result;
}

void CollectionsController::UnlockRemoteCollection(const LevelCollection& collection) {
    // The unlock goes into the player data before the rebuild, which reads the event collections
    // from there.
    _playerData.UnlockCollectionFromEvent(collection.ID());
    RefreshActiveCollections();
}

void CollectionsController::InvokeEnterBadges() {
    OnBadgesEnter.Raise(MetaStateType::Badges);
}

void CollectionsController::OnCollectionRewardAdd() {
    // A collection won as a reward is listed at once, without waiting for `Tick`; if its asset is
    // not in memory, the rebuild starts the load and the entry follows later.
    RefreshActiveCollections();
}

}  // namespace Code
