/*
 * Picks levels to suggest after a win, shows them as items on a pooled panel in the win view's
 * carousel, and turns a tap on one into start data for that level. A draft holds what all the
 * starts share; it is made before the levels are picked, and each tap copies it. Items fill in as
 * their level data loads. Taps are ignored until OnEndLevelAnimations is called, which has to come
 * after the panel is made, since a new draft switches them off again.
 */
#include "states/level/win/win_next_level_select_panel_helper.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "ecs/level_context.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/position_extensions.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/player_data_controller.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_next_level_select_panel.h"

namespace Code {

REGISTER_SERVICE(WinNextLevelSelectPanelHelper);

bool WinNextLevelSelectPanelHelper::TryCreatePanel() {
    BeginDraft();
    FillSuggestionLevels();
    // A main level matches no branch of the filling, so it ends up here as well as a collection or
    // event with nothing left. The fallback begins a second draft, which drops the type and event
    // set on the first; otherwise a main level would start as part of that event.
    return SuggestionLevels.IsEmpty() ? TryCreateMainLevelsPanel(_level.LevelId()) : CreatePanel();
}

bool WinNextLevelSelectPanelHelper::TryCreateMainLevelsPanel(const std::string& levelId) {
    BeginDraft();
    _levels.GetNextMainLevels(ItemsCount, levelId, SuggestionLevels);
    return CreatePanel();
}

void WinNextLevelSelectPanelHelper::BeginDraft() {
    _canProcessClick = SelectedLevel = false;
    SuggestionLevels.Clear();
    _currentStartDataDraft = New<LevelStartData>();
    _currentStartDataDraft->StartSource = "win_select_panel";
    _currentStartDataDraft->CountsAsNewLevel = true;
}

// The type alone is not enough: the level must also carry the matching collection or event, or the
// list stays empty. What is found goes into the draft, so that a tapped suggestion starts within
// the same collection or event.
void WinNextLevelSelectPanelHelper::FillSuggestionLevels() {
    LevelStartData& draft = *_currentStartDataDraft;
    draft.Type = _level.LevelType();
    if (draft.Type == LevelType::Collections && _level.hasCurrentCollection()) {
        draft.Collection = _level.CurrentCollection();
        _levels.GetNextCollectionLevels(ItemsCount, draft.Collection, SuggestionLevels);
    } else if (draft.Type == LevelType::CommonEvent && _level.hasCommonEvent()) {
        draft.CommonEvent = _level.CommonEvent();
        _levels.GetNextSelectCommonEventLevels(ItemsCount, draft.CommonEvent, SuggestionLevels);
    } else if (draft.Type == LevelType::TravelEvent && _level.hasTravelEvent()) {
        draft.TravelEvent = _level.TravelEvent();
        _levels.GetNextTravelEventLevel(draft.TravelEvent, SuggestionLevels);
    } else if (draft.Type == LevelType::CommonKeysEvent && _level.hasCommonKeysEvent()) {
        draft.CommonKeysEvent = _level.CommonKeysEvent();
        _levels.GetNextSelectCommonKeysEventLevels(ItemsCount, draft.CommonKeysEvent, SuggestionLevels);
    }
}

void WinNextLevelSelectPanelHelper::SayItClaims(const std::string& reward) {
    if (_selectPanel) _selectPanel->SayItClaims(reward);
}

// Nothing is spawned when this returns false. Dispose has to come before another panel is made, as
// the handle to the current one is overwritten here.
bool WinNextLevelSelectPanelHelper::CreatePanel() {
    const auto winView = _scene.TryGetObject<GameplayWinView>();
    if (!winView || SuggestionLevels.IsEmpty()) return false;

    const GameConfig& config = *_configs.GameConfig;
    _carousel = winView->CardsScrollWinView;
    _selectPanel = ObjectPool::CreatePoolAndSpawn(config.WinScreenSelectPanelTemplate, _carousel->ContentRect);
    _selectPanel->SayItClaims({});
    _carousel->AddView(_selectPanel);
    ++_carousel->PendingViews;
    for (const std::string& levelId : SuggestionLevels) {
        const Handle<WinNextLevelItemView> item = _views.Add(_selectPanel->SpawnItem());
        item->SetMaterial(config.GalleryIconsType);
        // Not awaited, so the panel may be laid out below while its items are still loading, and
        // one slow level does not hold up the others.
        LoadData(item, levelId);
    }
    _selectPanel->Rebuild();
    return true;
}

Promise<> WinNextLevelSelectPanelHelper::LoadData(Handle<WinNextLevelItemView> item, std::string levelId) {
    // The wait is tied to this use of the item: once it is recycled, a late load must not fill an
    // item that the pool has handed out again.
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(levelId).While(item->CurrentUse());
    item->SetPremiumData(_premiumLevels.IsPremiumLevel(levelId),
                         _playerData.HasTickets() ? _configs.CurrencyConfig->TicketIcon : Sprite("glyph/play-fill"));
    const LevelDifficultyData difficulty = DataUtils::GetLevelDifficulty(*level, _configs);
    const Vector2 iconSize =
        PositionExtensions::GetSpriteData(*level, WinNextLevelItemView::IconReferenceSize).MainPictureSize;
    item->Setup(level, &difficulty, iconSize);
    // Connected last, so that an item whose level is still loading cannot start anything.
    item->OnClick.Connect(item->CurrentUse(), [this](Handle<WinNextLevelItemView> tapped) { TryEnterLevel(tapped); });
}

void WinNextLevelSelectPanelHelper::TryEnterLevel(Handle<WinNextLevelItemView> item) {
    if (!_canProcessClick) return;
    const auto start = New<LevelStartData>(*_currentStartDataDraft);
    start->LevelId = item->LevelData->id;
    start->Premium = _premiumLevels.IsPremiumLevel(start->LevelId);
    // Set before the event, so that its listeners already find it true.
    SelectedLevel = true;
    OnStart.Raise(start);
}

void WinNextLevelSelectPanelHelper::Dispose() {
    _currentStartDataDraft = nullptr;
    SelectedLevel = false;
    // The items were spawned by the panel, so they go back to their pool before it does.
    ObjectPool::RecycleAll(_views);
    if (!_selectPanel) return;
    _carousel->RemoveView(_selectPanel);
    ObjectPool::Recycle(std::exchange(_selectPanel, nullptr)->Self());
}

}  // namespace Code
