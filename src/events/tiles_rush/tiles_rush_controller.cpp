#include "events/tiles_rush/tiles_rush_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tile_rush_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "levels/level_complete_listener.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_factory.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/reward_view_controller.h"
#include "views/events/tiles_rush/tile_rush_card_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"
#include "views/events/tiles_rush/tiles_rush_main_state.h"
#include "views/events/tiles_rush/tiles_rush_reward_state.h"

namespace Code {

REGISTER_SERVICE(TilesRushController);

int TilesRushController::Now() const {
    return _time.GetTimeStamp();
}

void TilesRushController::Initialize() {
    PlayerModel& model = _playerData.Model();
    if (!_configs.TileRushConfig->Enabled) {
        model.TileRushFirstStartTimeStamp = 0;
        return;
    }
    if (!IsEnabled()) {
        _levels.OnNotRestartComplete.Connect(this, &TilesRushController::OnLevelComplete);
        return;
    }
    if (model.TileRushFirstStartTimeStamp == 0) model.TileRushFirstStartTimeStamp = Now();
    if (CurrentReward() && model.TileRushEndTimeStamp != 0) SpawnAndSubscribe();
    _time.OnEverySecond.Connect(this, &TilesRushController::OnEverySecond);
    OnEverySecond();
}

bool TilesRushController::IsEnabled() const {
    const TileRushConfig& config = *_configs.TileRushConfig;
    if (!config.Enabled) return false;
    if (!_conditionMet) _conditionMet = !config.Condition || _scripted.Create(config.Condition)->Check();
    return _conditionMet;
}

/// The level that unlocks the rush opens its window at once, and the gallery shows the new card.
void TilesRushController::OnLevelComplete(LevelType) {
    if (!IsEnabled()) return;
    _needZoom = true;
    PlayerModel& model = _playerData.Model();
    if (model.TileRushFirstStartTimeStamp == 0) model.TileRushFirstStartTimeStamp = Now();
    _levels.OnNotRestartComplete.Disconnect(this, &TilesRushController::OnLevelComplete);
    _time.OnEverySecond.Connect(this, &TilesRushController::OnEverySecond);
    OnEverySecond();
}

const TileRushReward* TilesRushController::CurrentReward() const {
    const List<TileRushReward>& rewards = _configs.TileRushConfig->Rewards;
    const int index = _playerData.Model().TileRushIndex;
    return index >= 0 && index < rewards.Count() ? &rewards[index] : nullptr;
}

bool TilesRushController::IsTileRewardStateReady() const {
    const PlayerModel& model = _playerData.Model();
    return IsEnabled() && model.TileRushEndTimeStamp != 0 && model.TileRushClaimedTiles != 0 && CurrentReward();
}

std::string TilesRushController::GetRemainingTime() const {
    return NumberExtensions::ToTimer(_playerData.Model().TileRushEndTimeStamp - Now());
}

void TilesRushController::OnEverySecond() {
    PlayerModel& model = _playerData.Model();
    if (model.TileRushEndTimeStamp == 0) {
        SetEndTimeStamp();
        if (model.TileRushEndTimeStamp != 0) SpawnAndSubscribe();
    }
    if (CardView) CardView->UpdateTime(GetRemainingTime());
    if (Now() >= model.TileRushEndTimeStamp) ResetProgress();
}

void TilesRushController::SetEndTimeStamp() {
    PlayerModel& model = _playerData.Model();
    const int end = WindowEnd(*_configs.TileRushConfig, model.TileRushFirstStartTimeStamp, Now());
    // Asked every second while no window is open: only a change is saved.
    if (std::exchange(model.TileRushEndTimeStamp, end) != end) _playerData.Save();
}

int TilesRushController::WindowEnd(const TileRushConfig& config, int firstStart, int now) {
    // A cycle of no days would divide by zero; it never opens.
    if (config.Days < 1) return 0;
    const DateTime time = DateTime::FromUnix(now);
    const int elapsedDays = static_cast<int>(std::max(now - firstStart, 0) / SecondsPerDay);
    const int daysLeft = config.Days - 1 - elapsedDays % config.Days;
    const bool isClosed = time.Hour() < config.StartHour || (daysLeft == 0 && time.Hour() >= config.EndHour);
    if (isClosed) return 0;
    return static_cast<int>(time.Date().AddDays(daysLeft).AddSeconds(int64_t{config.EndHour} * SecondsPerHour).Unix());
}

void TilesRushController::ResetProgress() {
    PlayerModel& model = _playerData.Model();
    const bool isReset = model.TileRushEndTimeStamp == 0 && model.TileRushIndex == 0 && model.TileRushProgress == 0 &&
                         model.TileRushClaimedTiles == 0 && !CardView;
    if (isReset) return;
    model.TileRushEndTimeStamp = 0;
    model.TileRushIndex = 0;
    model.TileRushProgress = 0;
    model.TileRushClaimedTiles = 0;
    RemoveCard();
    Unsubscribe();
    _playerData.Save();
    OnReset.Raise();
}

void TilesRushController::SpawnAndSubscribe() {
    SpawnCard();
    Subscribe();
}

void TilesRushController::Subscribe() {
    _popups.OnPositionTriggered.Connect(this, &TilesRushController::OnPopupPosition);
    GoldenTilesEvent::OnGoldenTilesAcquired().Connect(this, &TilesRushController::OnGoldenTilesAcquired);
}

void TilesRushController::Unsubscribe() {
    _popups.OnPositionTriggered.Disconnect(this, &TilesRushController::OnPopupPosition);
    GoldenTilesEvent::OnGoldenTilesAcquired().Disconnect(this, &TilesRushController::OnGoldenTilesAcquired);
}

void TilesRushController::SetCompleted() {
    RemoveCard();
    Unsubscribe();
}

void TilesRushController::OnGoldenTilesAcquired(int amount) {
    // The level's own save writes it.
    _playerData.Model().TileRushClaimedTiles += amount;
}

void TilesRushController::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered) return;
    if (_playerData.Model().TileRushClaimedTiles == 0 || !CurrentReward()) return;
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition at) { return ShowRewardPopup(at); },
                     .Type = PopupViewType::TileRushRewards,
                     .StringID = PopupId});
}

Promise<PopupShowResult> TilesRushController::ShowRewardPopup(WindowShowPosition) {
    const auto done = Promise<PopupShowResult>::Pending();
    _popupMachine.Enter<TilesRushRewardState>(done);
    return done;
}

void TilesRushController::OpenPopupView() {
    _popupMachine.Enter<TilesRushMainState>();
}

Promise<> TilesRushController::SpawnCard() {
    if (_isCardSpawning) co_return;
    RemoveCard();
    if (!_scene.TryGetObject<GalleryView>()) co_return;

    _isCardSpawning = true;
    const auto original = co_await _assets.LoadTemplate<TileRushCardView>();
    _isCardSpawning = false;
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery || CardView) co_return;

    CardView = ObjectPool::CreatePoolAndSpawn(original, gallery->WidgetContent);
    CardView->OnClick.Connect(CardView->CurrentUse(), [this] { OpenPopupView(); });
    _rewardViews.SetTileRushRewardParent(CardView->RewardParentRect);
    CardView->UpdateTime(GetRemainingTime());
    UpdateCardView();
    gallery->AddTopScrollView(CardView);
    if (std::exchange(_needZoom, false)) gallery->ZoomToTilesRushView();
    OnCardSpawn.Raise();
}

void TilesRushController::RemoveCard() {
    const Handle<TileRushCardView> card = std::exchange(CardView, nullptr);
    if (!card) return;
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(card);
    ObjectPool::Recycle(card);
}

void TilesRushController::UpdateCardView() {
    const TileRushReward* reward = CurrentReward();
    if (!CardView || !reward) return;
    const PlayerModel& model = _playerData.Model();
    CardView->Setup(_configs.TileRushConfig->Rewards.Count(), model.TileRushIndex, reward->Tiles,
                    model.TileRushProgress);
    ShowRewardIcon(*reward, CardView->RewardView);
}

void TilesRushController::ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon) {
    if (reward.Rewards.Count() != 1) return icon->Setup(reward.GiftSize);
    _currency.GetViewData(reward.Rewards[0]).Then(icon->CurrentUse(), [icon](const CurrencyViewData& data) {
        icon->Setup(data);
    });
}

}  // namespace Code
