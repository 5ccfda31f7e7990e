/*
 * Fills the gallery cards of event levels, builds the data that starts a card's level, and returns
 * cards to their pool. Fill puts a card into its loading state, awaits the level's data, and only
 * then sets the picture, difficulty and view state. StartDataOf and Fill share _startedLevelId:
 * starting an uncompleted level stores its id, and the first later Fill of that level as completed
 * uses it up to show the win.
 */
#include "views/events/common/event_level_items.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/premium_levels_config.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/position_extensions.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "views/events/common/common_event_gallery_item_view.h"

namespace Code {

REGISTER_SERVICE(EventLevelItems);

Promise<> EventLevelItems::Fill(Handle<CommonEventGalleryItemView> item, std::string levelId, bool isCompleted,
                                Ref<LevelProgress> progress, int listEnd, WonCardLook look) {
    item->LevelId = levelId;
    item->ListEndTimestamp = listEnd;
    item->ToggleLoading(true);
    item->ToggleButton(false);
    // Taken before the await, so that the load is tied to this use of the card and not to a later
    // one.
    const Owner use = item->CurrentUse();
    const Ref<LevelData> level = co_await _assets.Load<LevelData>(levelId).While(use);
    // Without a level the card stays as loading, and _startedLevelId is kept for a later filling.
    if (!level) co_return;

    item->ToggleLoading(false);
    item->LevelData = level;
    item->SetLevelSprite(level->MainSprite);
    item->SetDifficulty(DataUtils::GetLevelDifficulty(*level, _configs));
    item->SetMaterial(_configs.GameConfig->GalleryIconsType);
    item->UpdateSize(PositionExtensions::GetSpriteData(*level, item->RefSize()).MainPictureSize);

    // A grid shows the level as it stood when it was started, so that the win plays out on it; the keys map's card
    // stands won in colour from its first frame and springs once.
    const bool isJustWon = isCompleted && levelId == _startedLevelId;
    const bool springs = isJustWon && look == WonCardLook::Spring;
    if (isJustWon) {
        _startedLevelId.clear();
        if (!springs) item->SetFill(0);
        // Both looks are prepared before SetViewState, which is told Completed either way. For
        // Completion the card therefore goes from an empty fill and Active materials to the won
        // state.
        item->SetMaterialsState(springs ? LevelState::Completed : LevelState::Active);
    }
    const bool isPremium = _premiumLevels.IsPremiumLevel(levelId);
    // HasProgress tells a level without progress from one whose progress is 0, as both pass a Fill
    // of 0.
    CommonEventGalleryItemViewUtils::SetViewState(
        item, {.Fill = progress ? LevelUtilsProvider::GetFillFromProgress(*progress) : 0,
               .HasProgress = static_cast<bool>(progress),
               .IsCompleted = isCompleted,
               .IsPremium = isPremium,
               .HasTickets = _playerData.HasTickets(),
               .TicketIcon = _configs.CurrencyConfig->TicketIcon,
               .CanAddPricedPanel = isPremium && !isCompleted && !progress,
               .CanStartPremium = CanStartPremium(),
               .LevelState = isCompleted ? LevelState::Completed : LevelState::Active});
    if (springs) item->ShowWonSpring();
}

bool EventLevelItems::CanStartPremium() const {
    // Without tickets a ready ad is enough, but with the config disabled neither counts.
    return _configs.PremiumLevelsConfig->Enabled &&
           (_playerData.HasTickets() || _rewardedAds.AdReady(RewardedPlacementType::PremiumLevel));
}

Ref<LevelStartData> EventLevelItems::StartDataOf(const CommonEventGalleryItemView& item, LevelType type) {
    // Starting a completed level clears the id, so replaying it shows no second win.
    _startedLevelId = item.Completed ? std::string() : item.LevelId;
    const auto start = New<LevelStartData>();
    start->LevelId = item.LevelId;
    start->Type = type;
    start->StartSource = "gallery";
    start->CoinsPrice = item.CoinsPrice();
    start->Premium = _premiumLevels.IsPremiumLevel(item.LevelId);
    return start;
}

void EventLevelItems::Recycle(Handle<CommonEventGalleryItemView> item) {
    if (!item) return;
    CommonEventGalleryItemViewUtils::ResetView(item);
    ObjectPool::Recycle(item->Self());
}

}  // namespace Code
