#pragma once

#include "events/tiles_rush/tiles_rush_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class LevelUtilsProvider;
class PlayerDataController;
class PopupShower;
class ScriptableEventsFactory;
class TimeProvider;
enum class LevelType;
enum class PopupShowResult;
enum class WindowShowPosition;
struct TileRushConfig;
struct TileRushReward;

/// The tiles rush: while its window is open, the golden tiles of won levels fill a road of rewards. When the window
/// ends, the road starts again at the next one. It has a config and clock of its own, and no schedule. Its card and
/// popups are shown through `ITilesRushScreens`.
class TilesRushController : public Service {
public:
    static constexpr const char* PopupId = "tile_rush_rewards";

    Event<> OnReset;
    Event<> OnCardSpawn;
    /// The gallery card; null while none is shown.
    Handle<TileRushCardView> CardView() const { return _screens.Card(); }

    void Initialize();
    /// The config is on and the unlock condition has been met.
    bool IsEnabled() const;
    /// Counted tiles wait to be credited to a reward of an open window.
    bool IsTileRewardStateReady() const;
    /// The golden tiles of a level won now go to the road.
    bool IsCounting() const { return _counting; }
    std::string GetRemainingTime() const;
    void UpdateCardView();
    /// Every reward is granted: no card and no counting until the window ends.
    void SetCompleted();
    void OpenPopupView();
    bool IsCardSpawning() const { return _screens.IsCardSpawning(); }

    /// The current reward; null when the road is done or has none.
    const TileRushReward* CurrentReward() const;
    /// The end of the window open at `now`, or 0. A window may open from `StartHour` on any day of a cycle, and
    /// always ends at `EndHour` of the cycle's last day; cycles are counted in whole days from `firstStart`.
    static int WindowEnd(const TileRushConfig& config, int firstStart, int now);
    /// A reward of one good shows that good, and one of several its gift.
    void ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon);

private:
    void FollowClock();
    void OnEverySecond();
    void WriteCardTime();
    void SetEndTimeStamp();
    void ResetProgress();
    void SpawnAndSubscribe();
    void Subscribe();
    void Unsubscribe();
    void StartCounting();
    void OnLevelComplete(LevelType type);
    void OnGoldenTilesAcquired(int amount);
    void OnPopupPosition(WindowShowPosition position);
    Promise<PopupShowResult> ShowRewardPopup(WindowShowPosition position);
    Promise<> SpawnCard();
    void RemoveCard();
    TilesRushCardFace CardFace() const;
    void OnCardSpawned();
    int Now() const;

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    PopupShower& _popups = Inject();
    bool _counting = false;
    ScriptableEventsFactory& _scripted = Inject();
    LevelUtilsProvider& _levels = Inject();
    ITilesRushScreens& _screens = Inject();

    mutable bool _conditionMet = false;
    bool _needZoom = false;
};

}  // namespace Code
