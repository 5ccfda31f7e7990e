/*
 * Runs a repeating road of rewards from the saved player model and the clock. Once the unlock
 * condition holds, a tick each second opens a window when one is due, which spawns the card and
 * starts counting golden tiles, and wipes the progress when the window ends. Counted tiles gather
 * in the model until the gallery is entered, when a popup is queued to credit them. An end
 * timestamp of 0 means that no window is open.
 */
#include "events/tiles_rush/tiles_rush_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/tile_rush_config.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "levels/level_complete_listener.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(TilesRushController);

int TilesRushController::Now() const {
    return _time.GetTimeStamp();
}

void TilesRushController::Initialize() {
    _screens.OnCardClick.Connect(this, &TilesRushController::OpenPopupView);
    _screens.OnCardSpawned.Connect(this, &TilesRushController::OnCardSpawned);
    PlayerModel& model = _playerData.Model();
    if (!_configs.TileRushConfig->Enabled) {
        // Cycles then count from a fresh start when the config is enabled again.
        model.TileRushFirstStartTimeStamp = 0;
        return;
    }
    if (!IsEnabled()) {
        _levels.OnNotRestartComplete.Connect(this, &TilesRushController::OnLevelComplete);
        return;
    }
    if (model.TileRushFirstStartTimeStamp == 0) model.TileRushFirstStartTimeStamp = Now();
    // A window saved by an earlier session already has its end, so the first tick would not spawn
    // its card. If it has expired meanwhile, `FollowClock` resets it at once.
    if (CurrentReward() && model.TileRushEndTimeStamp != 0) SpawnAndSubscribe();
    FollowClock();
}

bool TilesRushController::IsEnabled() const {
    const TileRushConfig& config = *_configs.TileRushConfig;
    if (!config.Enabled) return false;
    // Once met, the condition is not checked again for the life of this object, even if it would
    // fail later.
    if (!_conditionMet) _conditionMet = ScriptableEventsExtensions::CheckCondition(config.Condition, _scripted);
    return _conditionMet;
}

/// The level that unlocks the rush opens its window at once, and the gallery shows the new card.
void TilesRushController::OnLevelComplete(LevelType) {
    if (!IsEnabled()) return;
    // Set before `FollowClock`, which may spawn the card at once; `OnCardSpawned` uses the flag
    // up.
    _needZoom = true;
    PlayerModel& model = _playerData.Model();
    if (model.TileRushFirstStartTimeStamp == 0) model.TileRushFirstStartTimeStamp = Now();
    // Without this, each later completed level would call `FollowClock` again.
    _levels.OnNotRestartComplete.Disconnect(this, &TilesRushController::OnLevelComplete);
    FollowClock();
}

void TilesRushController::FollowClock() {
    _time.OnEverySecond.Connect(this, &TilesRushController::OnEverySecond);
    _time.OnCountdowns.Connect(this, &TilesRushController::WriteCardTime);
    OnEverySecond();
    WriteCardTime();
}

const TileRushReward* TilesRushController::CurrentReward() const {
    const List<TileRushReward>& rewards = _configs.TileRushConfig->Rewards;
    const int index = _playerData.Model().TileRushIndex;
    // An index past the last reward is a finished road: the null keeps the card from spawning at
    // the next start and the reward popup from being queued.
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
    // With no window open the end is 0, so this holds on every tick until one opens.
    if (Now() >= model.TileRushEndTimeStamp) ResetProgress();
}

void TilesRushController::WriteCardTime() {
    _screens.SetCardTime(GetRemainingTime());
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
    // Full 24-hour spans since the first start, not calendar days; a clock set back before that
    // start counts as 0.
    const int elapsedDays = static_cast<int>(std::max(now - firstStart, 0) / SecondsPerDay);
    // With 3 `Days` and 4 elapsed, 4 % 3 = 1, so 3 - 1 - 1 = 1 day is left: an `EndHour` of 20
    // ends the window at 20:00 tomorrow.
    const int daysLeft = config.Days - 1 - elapsedDays % config.Days;
    // `EndHour` closes only the last day of a cycle; on the days before it a window can still open
    // late in the evening.
    const bool isClosed = time.Hour() < config.StartHour || (daysLeft == 0 && time.Hour() >= config.EndHour);
    if (isClosed) return 0;
    return static_cast<int>(time.Date().AddDays(daysLeft).AddSeconds(int64_t{config.EndHour} * SecondsPerHour).Unix());
}

void TilesRushController::ResetProgress() {
    PlayerModel& model = _playerData.Model();
    const bool isReset = model.TileRushEndTimeStamp == 0 && model.TileRushIndex == 0 && model.TileRushProgress == 0 &&
                         model.TileRushClaimedTiles == 0 && !CardView();
    // Between windows this is reached every second, and would otherwise save and raise `OnReset`
    // each time.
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
    // The card's promise is not waited for, so tiles count even while the card is still being
    // made.
    SpawnCard();
    Subscribe();
}

void TilesRushController::Subscribe() {
    _counting = true;
    _popups.OnPositionTriggered.Connect(this, &TilesRushController::OnPopupPosition);
    GoldenTilesEvent::OnGoldenTilesAcquired().Connect(this, &TilesRushController::OnGoldenTilesAcquired);
}

void TilesRushController::Unsubscribe() {
    _counting = false;
    _popups.OnPositionTriggered.Disconnect(this, &TilesRushController::OnPopupPosition);
    GoldenTilesEvent::OnGoldenTilesAcquired().Disconnect(this, &TilesRushController::OnGoldenTilesAcquired);
}

// The end timestamp stays set, so the clock spawns no new card for this window and still resets
// the road when it ends.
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
    _screens.OpenRewards(done);
    return done;
}

void TilesRushController::OpenPopupView() {
    _screens.OpenRoad();
}

Promise<> TilesRushController::SpawnCard() {
    // Passed as a function so that the face is read when the card is there, not when it was asked
    // for.
    return _screens.SpawnCard([this] { return CardFace(); });
}

void TilesRushController::OnCardSpawned() {
    // Clearing the flag here keeps the cards of later windows from scrolling the gallery.
    if (std::exchange(_needZoom, false)) _screens.ZoomToCard();
    OnCardSpawn.Raise();
}

void TilesRushController::RemoveCard() {
    _screens.RemoveCard();
}

void TilesRushController::UpdateCardView() {
    _screens.ShowCard(CardFace());
}

TilesRushCardFace TilesRushController::CardFace() const {
    const PlayerModel& model = _playerData.Model();
    return {.Time = GetRemainingTime(),
            .Rewards = _configs.TileRushConfig->Rewards.Count(),
            .Index = model.TileRushIndex,
            .Reward = CurrentReward(),
            .Progress = model.TileRushProgress};
}

void TilesRushController::ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon) {
    _screens.ShowRewardIcon(reward, icon);
}

}  // namespace Code
