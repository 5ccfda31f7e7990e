/*
 * Story cards are spawned from a pool, filled as their data arrives, and then react to taps,
 * ticket and coin changes and a one-second tick. SetupViews starts a fill, LoadStory settles a
 * card's state from the player model, and OnStoryClick routes a tap to restart, play or purchase.
 * Loading checks that the card still belongs to the same pool use, and connections tied to _fill
 * end in Dispose. A restart takes a detour through the second service, whose window lives under
 * _showing and which raises OnRestartClicked back to the first.
 */
#include "meta/stories/stories_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/stories_config.h"
#include "content/data/story.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "meta/badges/badges_view.h"
#include "meta/stories/stories_restart_view.h"
#include "meta/stories/stories_unlocked_controller.h"
#include "meta/stories/stories_view_item.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/level_visible_sender.h"
#include "shop/bank/bank_controller.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/ad_button.h"
#include "ui/windows/floating_text_window.h"

namespace Code {

REGISTER_SERVICE(StoriesController);
REGISTER_SERVICE(StoriesRestartViewController);

namespace {

constexpr auto AdPlacement = RewardedPlacementType::Stories;

// SetupView starts one of these for each level without awaiting it, so the sprites may arrive in
// any order and LoadCount, not the index, tells when the card is full.
Promise<> LoadLevelSprite(AssetProvider& assets, Handle<StoriesViewItem> view, int index, std::string levelId) {
    const Ref<LevelData> level = co_await assets.Load<LevelData>(std::move(levelId)).While(view->CurrentUse());
    // After the wait the card may be gone or cleared by ClearViews, and the level may have failed
    // to load. None of these counts towards LoadCount.
    if (!view || !view->IsViewActive || !level) co_return;
    view->SetLevelSprite(index, level->MainSprite);
    // The old value is compared: the third sprite finds 2, which equals LevelsCount - 1, and ends
    // the loading state.
    if (view->LoadCount++ == StoriesController::LevelsCount - 1) view->SetLoad(false);
}

}  // namespace

void StoriesViewsUtils::SetupView(const Ref<Story>& story, Handle<StoriesViewItem> view,
                                  const StoriesViewSetupData& setupData, AssetProvider& assetProvider) {
    view->Setup(story, setupData.Purchased, setupData.Completed, setupData.IsPurchasable, setupData.HasProgress,
                setupData.StoriesUnlocked);
    // Zeroed before the loads start, because a card reused from the pool still carries the count
    // of its last story.
    view->LoadCount = 0;
    for (int i = 0; i < story->Levels.Count(); ++i) LoadLevelSprite(assetProvider, view, i, story->Levels[i]);
}

void StoriesViewsUtils::PlayStory(const Ref<Story>& story, PlayerDataController& playerDataController,
                                  LevelStartController& levelStartController, const std::string& startSource) {
    const Ref<StoryProgress> progress = playerDataController.Model().StoriesProgress.GetOr(story->ID());
    // The stored index is held inside the story: with three levels a stored 3 becomes 2 and a
    // negative one 0. Without a record the story starts at 0.
    const int index = progress ? std::clamp(progress->LevelIndex, 0, story->Levels.Count() - 1) : 0;
    const auto data = New<LevelStartData>();
    data->LevelId = story->Levels.GetOr(index);
    data->Type = LevelType::Story;
    data->StartSource = startSource;
    data->Story = story;
    data->StoryIndex = index;
    levelStartController.TryPlayLevel(data);
}

// Dispose belongs between two calls, since RebuildViews adds to _views without recycling the cards
// already there. Without a BadgesView in the scene only the flags are set and nothing is
// connected.
void StoriesController::SetupViews(bool storiesUnlocked) {
    _sentAddOp = false;
    _fill.Renew();
    _badgesView = _scene.TryGetObject<BadgesView>();
    // Stored before RebuildViews, because the loads started there read it to decide whether a card
    // may wake its ad button.
    _storiesUnlocked = storiesUnlocked;
    if (!_badgesView) return;
    RebuildViews();
    _timeProvider.OnEverySecond.Connect(_fill, [this] { OnEverySecond(); });
    _ticketsController.OnUpdate.Connect(this, &StoriesController::OnTicketsUpdate);
    _coinsController.OnUpdate.Connect(_fill, [this](int) { ShowAffordablePrices(); });
    // Comes before the informer line, as AreStoriesRecentlyUnlocked reads the seen flag from the
    // player model.
    _playerDataController.SetSeenStories(true);
    // The stories' own mark goes; the sets' mark is theirs to keep while the player is here, where it shows.
    _badgesView->StoriesInformer(_storiesUnlockedController.AreStoriesRecentlyUnlocked());
}

void StoriesController::RebuildViews() {
    _adViewsMap.Clear();
    // The baseline for OnEverySecond, which touches the ad cards only when readiness differs from
    // this value. It leaves tickets out, so a player with tickets but no ad gets one extra refresh
    // on the first tick.
    _prevAdCheck = _rewardedAdsController.AdReady(AdPlacement);
    for (const std::string& id : _configsProvider.StoriesConfig->Stories) {
        // A story that is not available offline gets no card, so positions in _views can differ
        // from those in the config.
        if (!_assetProvider.IsAssetAvailableOffline(id)) continue;
        const Handle<StoriesViewItem> view =
            ObjectPool::CreatePoolAndSpawn(Template<StoriesViewItem>::Default(), _badgesView->Content);
        _views.Add(view);
        // Set before LoadStory, which gives up on a card that is not active.
        view->IsViewActive = true;
        view->IsVisible = false;
        view->SetLoad(true);
        LoadStory(view, id);
    }
    const Handle<BottomPanelView> bottom = _scene.TryGetObject<BottomPanelView>();
    _badgesView->Rebuild(bottom ? bottom->GetBottomHeight() : 0, false);
}

Promise<> StoriesController::LoadStory(Handle<StoriesViewItem> view, std::string storyId) {
    // Levels that a reward marked done count even when the card has gone back to its pool meanwhile.
    const Owner use = view->CurrentUse();
    const Ref<Story> story = co_await _assetProvider.Load<Story>(storyId);
    if (!story) co_return;
    // Runs before the model is read below, since it can add this very story to CompletedStories.
    CheckForRewardCompletedLevels(*story);
    if (!use.IsAlive() || !view || !view->IsViewActive) co_return;

    PlayerModel& model = _playerDataController.Model();
    const bool bought = model.PurchasedStories.Contains(storyId);
    const bool completed = model.CompletedStories.Contains(storyId);
    bool purchasable = false;
    bool playable = true;
    // A completed story counts as owned even if it was never bought, and is entered as purchased
    // here. Only a story that is neither bought nor completed has its condition checked, and it
    // stays unplayable even when that condition holds.
    if (!bought && completed) {
        model.PurchasedStories.Add(storyId);
    } else if (!bought) {
        purchasable = ScriptableEventsExtensions::CheckCondition(story->Condition, _scriptableEventsFactory);
        playable = false;
    }
    view->OnClick.Connect(_fill, [this](Handle<StoriesViewItem> tapped) { OnStoryClick(tapped); });
    StoriesViewsUtils::SetupView(story, view,
                                 {.Purchased = playable,
                                  .Completed = completed,
                                  .HasProgress = model.StoriesProgress.ContainsKey(storyId),
                                  .IsPurchasable = purchasable,
                                  .StoriesUnlocked = _storiesUnlocked},
                                 _assetProvider);
    SetStoryPurchaseInfo(playable, purchasable, story, storyId, view);
}

// Turns reward marks into progress. Each mark found from the current level onwards is consumed and
// moves the index on by one: at index 0 one mark gives 1, while at index 1 two marks give 3 and
// complete the story.
void StoriesController::CheckForRewardCompletedLevels(const Story& story) {
    PlayerModel& model = _playerDataController.Model();
    const Ref<StoryProgress> progress = model.StoriesProgress.GetOr(story.ID());
    const int start = progress ? progress->LevelIndex : 0;
    int count = 0;
    for (int i = std::max(0, start); i < story.Levels.Count(); ++i) {
        // Remove both tests and consumes the mark, so a second load of the same story does not
        // count it again.
        if (model.MarkCompleteStories.Remove(story.Levels[i])) ++count;
    }
    if (start + count >= LevelsCount) {
        model.StoriesProgress.Remove(story.ID());
        // Add reports whether the id is new, so a story that was already completed raises no
        // second event. Its progress record is dropped either way, which makes the next play begin
        // at the first level.
        if (model.CompletedStories.Add(story.ID())) OnStoryCompleted.Raise();
    } else if (count >= 1) {
        Ref<StoryProgress>& record = model.StoriesProgress[story.ID()];
        // Indexing creates an empty entry when the story has no record yet, so the record itself
        // has to be made here.
        if (!record) record = New<StoryProgress>();
        record->LevelIndex = start + count;
    }
}

// Fills the lower part of the card: an ad counter or a price when it can be bought, the unlock
// condition when it cannot, and nothing when it is already playable.
Promise<> StoriesController::SetStoryPurchaseInfo(bool isPurchased, bool isPurchasable, Ref<Story> loadedStory,
                                                  std::string storyId, Handle<StoriesViewItem> view) {
    if (!isPurchased && isPurchasable) {
        if (loadedStory->Price.As<AdPrice>()) {
            const int watched = _playerDataController.Model().RewardedAdProgress.GetOr(storyId, 0);
            const bool hasTickets = _playerDataController.HasTickets();
            view->SetAdGet(watched, 1, hasTickets);
            // Sent at most once for each SetupViews, however many ad cards there are, and only
            // when the player would really need an ad because no tickets are left.
            if (!_sentAddOp && !hasTickets && _storiesUnlocked) {
                AnalyticsFacade::SendAdOpportunity();
                _sentAddOp = true;
            }
            view->SetAdReady(_storiesUnlocked && (hasTickets || _prevAdCheck));
            // A card of a locked mode keeps its lock: later ads or tickets must not wake its button.
            if (_storiesUnlocked) _adViewsMap[storyId] = view;
        } else if (loadedStory->Price) {
            const CurrencyViewData price =
                co_await _currencyProcessor.GetViewData(loadedStory->Price).While(view->CurrentUse());
            // The label arrives after a wait, so the card is checked again before it is written
            // to. Affordability is read at this point too, and so reflects the balance after the
            // wait.
            if (view && view->IsViewActive) {
                view->SetPrice(price.Label);
                view->SetAffordable(_currencyProcessor.IsEnough(loadedStory->Price));
            }
        }
        co_return;
    }
    if (isPurchased) co_return;

    // A condition that tells no amount leaves no stale label behind.
    const Ref<ICondition> condition =
        loadedStory->Condition ? _scriptableEventsFactory.Create(loadedStory->Condition) : nullptr;
    const auto* remain = condition ? dynamic_cast<const IRemainCondition*>(condition.Get()) : nullptr;
    if (remain) {
        view->SetConditionLockText(remain->Remain());
    } else {
        view->ClearLabel();
    }
}

void StoriesController::OnStoryClick(Handle<StoriesViewItem> itemView) {
    // While the mode is locked no card plays, restarts or sells.
    if (!_storiesUnlocked || !itemView || !itemView->Story) return;
    const Ref<Story> story = itemView->Story;
    // Tested before IsPurchased, because LoadStory marks completed stories as playable too; the
    // other way round they would start without asking.
    if (itemView->IsCompleted()) {
        _storiesRestartViewController.Show(itemView);
        // Connected after Show, which clears the event; a listener added earlier would be lost.
        _storiesRestartViewController.OnRestartClicked.Connect(
            this, "restart clicked", [this](Handle<StoriesViewItem> card) { PlayStory(card); });
        return;
    }
    if (itemView->IsPurchased()) return PlayStory(itemView);
    if (!itemView->IsPurchasable()) return;

    const Ref<ICurrency>& price = story->Price;
    if (!price.As<AdPrice>()) {
        // Too little currency opens the bank and leaves the card unsold; the player has to tap
        // again after topping up.
        if (!_currencyProcessor.IsEnough(price)) {
            _bankController.Setup(BankEnterType::FromStories, false, true);
            return;
        }
        // The place is set on the price before Remove receives it.
        price->SetPlace("stories");
        _currencyProcessor.Remove(price);
        if (price.As<Coins>())
            _coinsAnimation.AnimateSpentCoins(price->Amount(), itemView->AdButton()->Self().Position());
        return PurchaseStory(itemView);
    }
    // Tickets go first: an ad is shown only when the player has none.
    if (!_playerDataController.HasTickets()) {
        if (!_rewardedAdsController.AdReady(AdPlacement)) {
            itemView->SetAdReady(false);
            return;
        }
        // Bound to the card's current use, so a reward that comes after the card was recycled is
        // not credited to whatever story the card shows next.
        _rewardedAdsController.ShowRewardedAd(AdPlacement).Then(itemView->CurrentUse(), [this, itemView](bool earned) {
            if (earned && itemView) AddWatchProgress(itemView);
        });
        return;
    }
    // One ticket stands in for one watched ad and ends in the same AddWatchProgress.
    const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(AdPlacement));
    ticket->PlacementType = AdPlacement;
    _currencyProcessor.Remove(ticket);
    if (const Handle<FloatingTextWindow> floating = _scene.TryGetObject<FloatingTextWindow>()) {
        // The position becomes a fraction of the screen: x 540 on a screen 1080 wide gives 0.5.
        const Vector2 point = itemView->AdButton()->Self().Position() / Screen::Size();
        floating->ShowTicketUse(point.x, point.y);
    }
    AddWatchProgress(itemView);
}

// Shared by the ad and the ticket path. A single watch is enough, so the first one normally leads
// straight to the purchase.
void StoriesController::AddWatchProgress(Handle<StoriesViewItem> itemView) {
    const std::string id = itemView->Story->ID();
    _rewardedAdsController.AddWatchItemProgress(id);
    if (_rewardedAdsController.IsAllWatched(id, 1)) {
        // Taken out of the map first, so that later ticks and ticket updates leave the bought
        // card's button alone.
        _adViewsMap.Remove(id);
        PurchaseStory(itemView);
        _rewardedAdsController.RemoveWatchProgress(id);
        return;
    }
    itemView->SetAdGet(_rewardedAdsController.WatchedAmount(id), 1, _playerDataController.HasTickets());
}

void StoriesController::PurchaseStory(Handle<StoriesViewItem> itemView) {
    const Story& story = *itemView->Story;
    itemView->SetPurchased();
    // The card that has just been bought bounces as it takes its colours, so that the purchase is seen.
    itemView->PlayPunchScale();
    // Entered in the model before Save, so that the save contains the purchase.
    _playerDataController.Model().PurchasedStories.Add(story.ID());
    _playerDataController.Save(false);
    const auto stories = story.Condition.As<StoriesCompleted>();
    AnalyticsFacade::StoryPurchase(story.ID(), static_cast<bool>(story.Price.As<Coins>()),
                                   stories ? stories->Amount : 0);
}

void StoriesController::PlayStory(Handle<StoriesViewItem> itemView) {
    // The restart listener serves one time only. For a direct tap on a playable card there may be
    // nothing to disconnect.
    _storiesRestartViewController.OnRestartClicked.Disconnect(this);
    if (!itemView || !itemView->Story) return;
    StoriesViewsUtils::PlayStory(itemView->Story, _playerDataController, _levelStartController, "stories");
}

// Changes only the icon; whether the button can be pressed follows on the next tick of
// OnEverySecond.
void StoriesController::OnTicketsUpdate(int) {
    const bool hasTickets = _playerDataController.HasTickets();
    for (const auto& [id, view] : _adViewsMap) {
        if (view) view->SetAdIcon(hasTickets);
    }
}

void StoriesController::OnEverySecond() {
    if (!_adViewsMap.IsEmpty()) {
        const bool ready = _rewardedAdsController.AdReady(AdPlacement) || _playerDataController.HasTickets();
        if (ready != _prevAdCheck) {
            _prevAdCheck = ready;
            for (const auto& [id, view] : _adViewsMap) {
                if (view) view->SetAdReady(ready);
            }
        }
    }
    if (!_badgesView) return;
    // Reports a card when it comes into view. Leaving the view resets the flag, so scrolling back
    // reports it again; a card whose story has not loaded waits for a later tick.
    for (int i = 0; i < _views.Count(); ++i) {
        const Handle<StoriesViewItem> view = _views[i];
        if (!view) continue;
        const bool isVisible = _badgesView->IsViewVisible(view->Transform());
        if (view->IsVisible && !isVisible) view->IsVisible = false;
        if (view->IsVisible || !isVisible || !view->Story) continue;
        // Cards lie two to a row and both numbers start at 1: index 3 is row 2, column 2. The flag
        // takes the result of Send, so a send that returns false is tried again a second later.
        view->IsVisible = _levelVisibleSender.Send(view->Story, i / 2 + 1, i % 2 + 1);
    }
}

void StoriesController::ShowAffordablePrices() {
    for (const Handle<StoriesViewItem>& view : _views) {
        if (!view || !view->IsViewActive || !view->Story || view->IsPurchased()) continue;
        const Ref<ICurrency>& price = view->Story->Price;
        // Ad prices are left out, as their button follows ad and ticket readiness instead of a
        // balance.
        if (price && !price.As<AdPrice>()) view->SetAffordable(_currencyProcessor.IsEnough(price));
    }
}

void StoriesController::ClearViews() {
    for (const Handle<StoriesViewItem>& view : _views) {
        if (!view) continue;
        // Cleared before the cards are recycled, so that loads still under way find an inactive
        // card and stop.
        view->Story = nullptr;
        view->IsViewActive = false;
        view->IsVisible = false;
    }
    ObjectPool::RecycleAll(_views);
    _adViewsMap.Clear();
}

void StoriesController::Dispose() {
    // Ends the tick, coin and click connections before the cards they work on are recycled.
    _fill.End();
    ClearViews();
}

void StoriesRestartViewController::Show(Handle<StoriesViewItem> storiesViewItem) {
    if (_isInView || !storiesViewItem) return;
    // Whoever listened to an earlier opening must not start the level again.
    OnRestartClicked.Clear();
    _storiesViewItem = storiesViewItem;
    _isInView = true;
    _storiesRestartView = _scene.TryGetObject<StoriesRestartView>();
    if (!_storiesRestartView) {
        // Undone when the scene has no window, or every later Show would be ignored.
        _isInView = false;
        return;
    }
    _showing.Renew();
    // The window lies over a tab, which leaves the back key to it.
    ExitViewMediator::HoldBackKey(true);
    Open();
}

Promise<> StoriesRestartViewController::Open() {
    const Handle<StoriesViewItem> card = _storiesViewItem;
    const Ref<Story> story = card->Story;
    _storiesRestartView->Enable();
    co_await _storiesRestartView
        ->Show(story, story->Background, card->Level1Icon(), card->Level2Icon(), card->Level3Icon())
        .While(_showing);
    // CloseWindow can run while the window is still opening. The buttons and the back key are
    // connected only after this check, so they do nothing until the window is fully shown.
    if (!_isInView || !_storiesRestartView) co_return;
    _storiesRestartView->OnRestartClick.Connect(_showing, [this] { EnterStories(); });
    _storiesRestartView->OnCloseClick.Connect(_showing, [this] { CloseWindow(); });
    _backKey.OnBack.Connect(_showing, [this] {
        // The back key closes this window only when no other popup is active over it.
        if (!ExitViewMediator::IsPopupActiveOverHold()) CloseWindow();
    });
}

void StoriesRestartViewController::CloseWindow() {
    if (!_isInView) return;
    // Lowered first, so a second call returns at once and the back key is released only once per
    // opening.
    _isInView = false;
    ExitViewMediator::HoldBackKey(false);
    _showing.End();
    if (!_storiesRestartView) return;
    _storiesRestartView->Hide().Then(this, [this] {
        // The window may have been opened again while it was hiding; it must then stay enabled.
        if (!_isInView && _storiesRestartView) _storiesRestartView->Disable();
    });
}

void StoriesRestartViewController::EnterStories() {
    // Closing comes first, so the back key is free before a listener starts the level. CloseWindow
    // keeps _storiesViewItem, which is still needed for the event.
    CloseWindow();
    OnRestartClicked.Raise(_storiesViewItem);
}

}  // namespace Code
