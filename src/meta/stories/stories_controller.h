#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class BadgesView;
class BankController;
class CoinsAnimationController;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class LevelStartController;
class LevelVisibleSender;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
class ScriptableEventsFactory;
class StoriesRestartView;
class StoriesUnlockedController;
class StoriesViewItem;
class TicketsController;
class TimeProvider;
class AdPrice;
enum class RewardedPlacementType;
struct Story;

/// The flags that fill a story's card.
struct StoriesViewSetupData {
    bool Purchased = false;
    bool Completed = false;
    bool HasProgress = false;
    bool IsPurchasable = false;
    bool StoriesUnlocked = false;
};

/// What the stories tab and the my-works screen share.
namespace StoriesViewsUtils {
void SetupView(const Ref<Story>& story, Handle<StoriesViewItem> view, const StoriesViewSetupData& setupData,
               AssetProvider& assetProvider);
/// Starts the story at its current level; a completed story starts over.
void PlayStory(const Ref<Story>& story, PlayerDataController& playerDataController,
               LevelStartController& levelStartController, const std::string& startSource);
}  // namespace StoriesViewsUtils

/// Opens the restart window for a completed story, and reports a confirmed restart.
class StoriesRestartViewController : public Service {
public:
    Event<Handle<StoriesViewItem>> OnRestartClicked;

    /// Ignored while the window is open. Opening it forgets the listeners of an earlier opening.
    void Show(Handle<StoriesViewItem> storiesViewItem);
    void CloseWindow();

private:
    Promise<> Open();
    void EnterStories();

    SceneObjectContainer& _scene = Inject();
    ExitViewMediator& _backKey = Inject();
    Handle<StoriesRestartView> _storiesRestartView;
    Handle<StoriesViewItem> _storiesViewItem;
    bool _isInView = false;
    Lifetime _showing;
};

/// Fills the stories tab with a card for each story, and plays, restarts or sells them.
class StoriesController : public Service {
public:
    static constexpr int LevelsCount = 3;

    /// A story was completed through reward-marked levels.
    Event<> OnStoryCompleted;

    void SetupViews(bool storiesUnlocked);
    void Dispose();

private:
    void RebuildViews();
    Promise<> LoadStory(Handle<StoriesViewItem> view, std::string storyId);
    void ClearViews();
    void CheckForRewardCompletedLevels(const Story& story);
    Promise<> SetStoryPurchaseInfo(bool isPurchased, bool isPurchasable, Ref<Story> loadedStory, std::string storyId,
                                   Handle<StoriesViewItem> view);
    void OnStoryClick(Handle<StoriesViewItem> itemView);
    void PlayStory(Handle<StoriesViewItem> itemView);
    void AddWatchProgress(Handle<StoriesViewItem> itemView);
    void PurchaseStory(Handle<StoriesViewItem> itemView);
    void OnTicketsUpdate(int tickets);
    void ShowAffordablePrices();
    void OnEverySecond();

    StoriesRestartViewController& _storiesRestartViewController = Inject();
    ScriptableEventsFactory& _scriptableEventsFactory = Inject();
    RewardedAdsController& _rewardedAdsController = Inject();
    PlayerDataController& _playerDataController = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelStartController& _levelStartController = Inject();
    LevelVisibleSender& _levelVisibleSender = Inject();
    BankController& _bankController = Inject();
    TicketsController& _ticketsController = Inject();
    CoinsController& _coinsController = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    CurrencyProcessor& _currencyProcessor = Inject();
    StoriesUnlockedController& _storiesUnlockedController = Inject();
    ConfigsProvider& _configsProvider = Inject();
    AssetProvider& _assetProvider = Inject();
    TimeProvider& _timeProvider = Inject();

    List<Handle<StoriesViewItem>> _views;
    Dictionary<std::string, Handle<StoriesViewItem>> _adViewsMap;
    bool _prevAdCheck = false;
    bool _storiesUnlocked = false;
    Handle<BadgesView> _badgesView;
    bool _sentAddOp = false;
    /// From `SetupViews` to `Dispose`.
    Lifetime _fill;
};

}  // namespace Code
