/*
 * Runs the screen that lists one collection's levels. Enter spawns a card for each level id, and
 * LoadData then fills each card from its level asset and the player's progress, in whatever order
 * the loads finish. SetViewState compares the look a card had with what the save now says, and
 * that difference alone starts a win animation. The looks survive a played level in _leftStates:
 * StartLevel raises _isLevelStarting, ClearViews then stores them by id, and the next Enter reads
 * and drops them. Exit may still be sliding the screen out when Enter runs again, which _inState
 * guards.
 */
#include "meta/collections/collections_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/data/level_collection.h"
#include "engine/core/time.h"
#include "events/achievements/achievements_plates_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "meta/badges/badges_state.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_gallery_item_view.h"
#include "meta/collections/collections_view.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/level_visible_sender.h"
#include "states/game/meta_game_state.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "states/level/win/level_win_animation_controller.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/bars/tab_main_button.h"
#include "ui/bars/top_panel_view.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"

namespace Code {

REGISTER_SERVICE(CollectionsState);

void CollectionsState::Enter(CollectionsStatePayload payload) {
    _inState = true;
    // An exit still sliding out may not have recycled its cards yet. With no cards left this does
    // nothing, and the looks stored in _leftStates stay.
    ClearViews();
    EnterTab(BottomState::Badges);
    _collectionsView = _scene.TryGetObject<CollectionsView>();
    _bottomPanelView = _scene.TryGetObject<BottomPanelView>();
    _currentCollection = payload.Collection;
    // Without the view or a collection the entry ends here: no cards, no back action on the bar,
    // and OnEntered is not raised.
    if (!_collectionsView || !_currentCollection) return;
    const LevelCollection& collection = *_currentCollection;

    _coinsAnimation.AnimateReservedCoins(_collectionsView->CoinsSpawnRt->Position());
    _collectionsView->Setup(collection.MainImage, collection.Term,
                            _collections.GetCompletedLevelsCount(collection.ID()), collection.Levels.Count(),
                            collection.HeaderPositionOffsetPercent,
                            _bottomPanelView ? _bottomPanelView->GetBottomHeight() : 0);

    ObjectPool::CreatePool(Template<CollectionsGalleryItemView>::Default());
    Handle<CollectionsGalleryItemView> wonItem;
    for (const std::string& id : collection.Levels) {
        const Handle<CollectionsGalleryItemView> item =
            ObjectPool::Spawn(Template<CollectionsGalleryItemView>::Default(), _collectionsView->ContentRt);
        item->SetId(id);
        // The look from before the level was played goes in first, so that SetViewState can tell a
        // new win from an old one. An id without a stored look starts as Closed, and from Closed
        // no win is animated.
        item->SetState(_leftStates.GetOr(id, LevelState::Closed), false);
        item->ToggleLoading(true);
        _views.Add(item);
        if (id == _winAnimation.CompletedLevelId()) wonItem = item;
    }
    // The looks serve a single entry; kept longer, they could make an old win play its animation
    // again.
    _leftStates.Clear();
    // Loading starts once the list is complete, because each load ends in MarkNextToPlay, which
    // walks all the cards. The loop runs over a copy, so changes to _views cannot disturb it.
    for (const Handle<CollectionsGalleryItemView>& item : List(_views)) LoadData(item);

    _collectionsView->ToggleScroll(true);
    _collectionsView->Rebuild();
    _collectionsView->Enable();
    if (payload.AnimateEnter) {
        _collectionsView->ShowFromRight();
    } else {
        _collectionsView->Center();
    }
    if (!payload.PreserveScroll) _collectionsView->ContentRt->SetAnchoredY(0);

    if (const auto bar = _topPanel.TopPanelView) {
        bar->SetTopButtons(true);
        bar->SetBackButtonAction(_visit, [this] { CloseWindow(); });
    }
    _achievementPlates.ShowAchievementPlates();
    OnEntered.Raise();

    // Popups wait for the win animation to end; without a won card on this screen they are tried
    // at once.
    if (wonItem) {
        _winAnimation.SetCollectionView(wonItem);
        _winAnimation.ShowCollectionAnimation().Then(
            _visit, [this] { _popups.TryShowPopup(WindowShowPosition::CollectionsEntered); });
    } else {
        _popups.TryShowPopup(WindowShowPosition::CollectionsEntered);
    }
}

Promise<> CollectionsState::LoadData(Handle<CollectionsGalleryItemView> item) {
    // Ties the load to the card's present use, since a recycled card may already stand for another
    // level when the asset arrives.
    const Owner use = item->CurrentUse();
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(item->LevelId()).While(use);
    if (!item || !level) co_return;
    item->SetLevelSprite(level->MainSprite);
    // A level without a teaser picture of its own shows its main picture in both roles.
    item->SetLockedSprite(level->CollectionsSprite ? level->CollectionsSprite : level->MainSprite);
    const LevelDifficultyData difficulty = DataUtils::GetLevelDifficulty(*level, _configs);
    item->SetDifficulty(&difficulty);
    // From here on CheckVisibility may report the card; until the level is set it is passed over.
    item->LevelData = level;

    // These values stand when the save knows nothing of the collection or level: an empty fill, no
    // bar, and an active card.
    float fill = 0;
    bool hasProgress = false;
    bool isCompleted = false;
    if (_currentCollection) {
        if (const auto progress = _playerData.Model().CollectionsProgress.GetOr(_currentCollection->ID())) {
            if (const Ref<LevelProgress> levelProgress = progress->LevelsProgress.GetOr(item->LevelId())) {
                hasProgress = true;
                fill = LevelUtilsProvider::GetFillFromProgress(*levelProgress);
            }
            // Read apart from the progress above, because a won level can have progress again
            // while it is being replayed.
            isCompleted = progress->CompletedLevels.Contains(item->LevelId());
        }
    }
    item->ToggleLoading(false);
    SetViewState(*item, fill, hasProgress, isCompleted);
    // Repeated after each load, as any card that finishes may change which level comes first.
    MarkNextToPlay();
}

void CollectionsState::MarkNextToPlay() {
    // The first level still to win, once every level before it has shown whether it is won.
    bool found = false;
    for (const Handle<CollectionsGalleryItemView>& item : _views) {
        if (!item || item->State() == LevelState::Completed) continue;
        item->ToggleNext(!found && item->State() == LevelState::Active);
        // A card still loading also ends the search, without a mark. With Completed, Closed,
        // Active nothing is marked yet; once the second card loads it takes the mark itself, or
        // passes it to the third if it proves to be won.
        found = true;
    }
}

void CollectionsState::SetViewState(CollectionsGalleryItemView& item, float fill, bool hasProgress, bool isCompleted) {
    item.OnClick.Connect(_visit, "click", [this](Handle<CollectionsGalleryItemView> tapped) { StartLevel(tapped); });
    // Has to be read before SetState overwrites it.
    const LevelState previous = item.State();
    item.SetState(isCompleted ? LevelState::Completed : LevelState::Active, true);
    if (previous == LevelState::Active && isCompleted) {
        // Puts the card back to its teaser, so that the reveal starts from the look the player
        // left.
        item.ToggleLevelIcon(false, false);
        item.ToggleLockedIcon(true, false);
        // The level just won plays only the first part here, as its picture is still to land on
        // the card. A win found in any other way plays the whole animation.
        if (item.LevelId() == _winAnimation.CompletedLevelId()) {
            item.ShowCompletionAnimFirst();
        } else {
            item.ShowCompletionAnimFull();
        }
        return;
    }
    item.SetFill(fill);
    item.ToggleFill(hasProgress);
    item.ToggleButton(true);
}

void CollectionsState::StartLevel(Handle<CollectionsGalleryItemView> item) {
    if (!item || !_currentCollection) return;
    const auto data = New<LevelStartData>();
    data->LevelId = item->LevelId();
    data->Type = LevelType::Collections;
    data->StartSource = "gallery";
    data->Collection = _currentCollection;
    // Set before the level is started, since starting may lead to Exit, where ClearViews reads it.
    _isLevelStarting = true;

    const auto progress = _playerData.Model().CollectionsProgress.GetOr(_currentCollection->ID());
    // A won level without progress is offered as a restart. Won but with progress means a replay
    // is under way, and it goes the normal way, like a level not yet won.
    const bool isReplay = progress && progress->CompletedLevels.Contains(item->LevelId()) &&
                          !progress->LevelsProgress.ContainsKey(item->LevelId());
    if (isReplay) {
        _levelRestart.Show(data);
    } else {
        _levelStart.TryPlayLevel(data);
    }
}

void CollectionsState::Update() {
    // The check comes on the frame after the sum passes 1. With frames of 0.5 the sum goes 0.5,
    // 1.0, 1.5, and the fourth frame checks and starts over.
    if (_timePassed <= 1) {
        _timePassed += Time::DeltaTime();
        return;
    }
    _timePassed = 0;
    CheckVisibility();
}

void CollectionsState::CheckVisibility() {
    if (!_collectionsView || !_currentCollection) return;
    const Rect viewport = _collectionsView->ScrollRectRt->WorldRect();
    for (int i = 0; i < _views.Count(); ++i) {
        const Handle<CollectionsGalleryItemView> item = _views[i];
        if (!item) continue;
        const Rect rect = item->Transform().WorldRect();
        // The whole height of the card has to be inside the viewport; a card cut by either edge
        // does not count.
        const bool isVisible = rect.Min.y >= viewport.Min.y && rect.Max().y <= viewport.Max().y;
        // Once out of view the card may be reported again when it returns.
        if (item->Visible && !isVisible) item->Visible = false;
        if (item->Visible || !isVisible || !item->LevelData) continue;
        // When Send returns false the card stays unreported, and the next check tries again.
        item->Visible = _levelVisible.Send(item->LevelId(), "collection_" + _currentCollection->ID());
    }
}

void CollectionsState::OnBackButton() {
    if (!ExitViewMediator::IsPopupActive()) CloseWindow();
}

void CollectionsState::CloseWindow() {
    _menu.Enter<BadgesState>(BadgesViewState::Collections);
}

void CollectionsState::Exit() {
    _timePassed = 0;
    _inState = false;
    if (const auto bar = _topPanel.TopPanelView) {
        bar->ClearBackButtonAction();
        bar->SetTopButtons(false);
    }
    _achievementPlates.DisposePlateViews();
    // The cards stay on screen while it slides out, so their taps are cut off now and not when
    // they are recycled.
    for (const Handle<CollectionsGalleryItemView>& item : _views) {
        if (item) item->OnClick.Disconnect(_visit);
    }
    ExitTab();
    if (MetaGameState::QuickExit()) {
        ClearView();
    } else if (_collectionsView) {
        _collectionsView->HideToRight().Then(this, [this] {
            // If the screen was entered again during the slide, the cards belong to the new visit
            // and must stay.
            if (!_inState) ClearView();
        });
    }
    // Last on purpose: on a quick exit ClearView has just read the flag to decide whether to keep
    // the looks.
    _isLevelStarting = false;
}

void CollectionsState::ClearView() {
    if (!_collectionsView) return;
    _collectionsView->Disable();
    _collectionsView->ToggleScroll(false);
    ClearViews();
}

void CollectionsState::ClearViews() {
    for (const Handle<CollectionsGalleryItemView>& item : _views) {
        if (!item) continue;
        // Leaving to play stores each look by id; leaving in any other way resets the cards to
        // Closed, so the pool hands out no old look.
        if (_isLevelStarting) {
            _leftStates.Set(item->LevelId(), item->State());
        } else {
            item->SetState(LevelState::Closed, true);
        }
        item->LevelData = nullptr;
        item->Visible = false;
    }
    ObjectPool::RecycleAll(_views);
}

}  // namespace Code
