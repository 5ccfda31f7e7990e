#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class BadgesView;
class BankController;
class ConfigsProvider;
class CollectionsItemView;
class CoinsAnimationController;
class CoinsController;
class CurrencyProcessor;
class ICurrency;
class MetaStateMachine;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TicketsController;
enum class CollectionType;
enum class MetaStateType;
struct LevelCollection;

NAMED_ENUM(CollectionsItemState, ConditionLocked, PriceLocked, AdLocked, Unlocked, Completed);

/// A collection on offer, and where it came from.
struct ActiveCollectionData {
    /// `Premium` for one with a clip, whatever its list.
    CollectionType Type{};
    /// Its place in its list; the most recent event collection is 0.
    int IndexWithinType = 0;
    Ref<LevelCollection> Collection;

    /// By type, then by index.
    int CompareTo(const ActiveCollectionData& other) const;
};

/// What one card of the collections tab shows.
struct CollectionsViewSetupData {
    ActiveCollectionData Data;
    /// Levels still to complete, for a condition-locked collection.
    int LockedTextInt = 0;
    CollectionsItemState State{};
    bool AdReady = false;
    Ref<ICurrency> Price;
    int AdsWatched = 0;
    bool HasTickets = false;
    bool NeedShowInformer = false;
    /// Completed levels that are not being replayed.
    int LevelsCompleted = 0;
};

/// The display order of the tab: clip collections, then event ones, then regular ones, and completed ones last; locked
/// ones of a kind stand nearest to open first.
namespace CollectionViewComparer {
int Compare(const Handle<CollectionsItemView>& x, const Handle<CollectionsItemView>& y);
}

/// Applies a card's record to it.
namespace CollectionViewUtils {
void SetupView(CollectionsItemView& item, const CollectionsViewSetupData& record);
}

/// Keeps the level collections that are on offer, fills the collections tab, and sells them.
class CollectionsController : public Service, public ITickable {
public:
    /// Shared by the whole run and rebuilt in place; other features read it.
    List<ActiveCollectionData> ActiveCollections;
    /// Reward-marked levels completed the last missing levels of a collection.
    Event<> OnCollectionComplete;
    /// Asks the menu for another tab.
    Event<MetaStateType> OnBadgesEnter;
    /// `ActiveCollections` was rebuilt: at start-up, as collections load, and as events grant them.
    Event<> OnActiveCollectionsRefreshed;

    void Initialize();
    void Tick() override;
    void RefreshActiveCollections();

    CollectionsItemState GetState(const LevelCollection& collection) const;
    /// Whether the collection still asks its price, in coins or ads, once it is open.
    bool AsksPrice(const LevelCollection& collection) const;

    /// Fills the collections tab of the badges screen; `Dispose` empties it.
    void SetupViews();
    /// Marks cards seen once a second, while the tab is filled.
    void ManualTick();
    void Dispose();

    void BuyCollection(const ActiveCollectionData& data);
    void OpenCollection(const ActiveCollectionData& data);

    bool HasUnseenCollections() const;
    int GetCompletedLevelsCount(const std::string& collectionId) const;
    /// The scheduled collections that ended after `from` and not after `to`, the latest first.
    List<std::string> GetEndedScheduledCollections(int from, int to) const;
    /// A collection that an event hands out.
    void UnlockRemoteCollection(const LevelCollection& collection);
    void InvokeEnterBadges();

    const Dictionary<std::string, Handle<CollectionsItemView>>& ViewsMap() const { return _viewsMap; }

private:
    void AddCollections(const List<std::string>& ids, CollectionType type, bool reversed);
    void OnCollectionRewardAdd();
    void SetupView(const Handle<CollectionsItemView>& item, const ActiveCollectionData& data,
                   CollectionsItemState state, bool adReady);
    void CheckRewardLevelsProgress(const LevelCollection& collection);
    void ShowAd(const ActiveCollectionData& data);
    void AdWatchProgress(const ActiveCollectionData& data);
    void ProcessPurchasedCollection(const ActiveCollectionData& data);
    void OnTicketsUpdate(int tickets);
    void OnCoinsUpdate(int coins);
    void OnAdReady();
    void RefreshCollectionsInformer();
    Handle<CollectionsItemView> ShownItem(const std::string& id) const;

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    ScriptableEventsFactory& _factory = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    ConfigsProvider& _configs = Inject();
    MetaStateMachine& _menu = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BankController& _bank = Inject();
    TicketsController& _tickets = Inject();
    CoinsController& _coins = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();

    List<Handle<CollectionsItemView>> _views;
    Dictionary<std::string, Handle<CollectionsItemView>> _viewsMap;
    bool _isNeedRefresh = false;
    bool _isCollectionsTab = false;
    int _unlockedCollectionsCount = 0;
    Handle<BadgesView> _badgesView;
    float _tickTime = 0;
    /// Collection loads that land after a rebuild only ask for another.
    Lifetime _loads;
};

}  // namespace Code
