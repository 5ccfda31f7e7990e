#pragma once

#include "events/lava/lava_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class CurrencyProcessor;
class LevelContext;
class LevelUtilsProvider;
class PlayerDataController;
class PopupShower;
class ScriptableEventsFactory;
class TimeProvider;
enum class LavaAction;
enum class LevelType;
enum class PopupShowResult;
enum class WindowShowPosition;
struct IDependentRandom;
struct LavaEventPreset;
struct LavaEventProgress;
struct LavaStage;
struct MetaStatePayload;

/// The lava event: a run of levels to win in a row within a play time, against simulated players of whom a share
/// drops out at every stage. Those left at the end share the prize. It has a config of its own and no schedule. Its
/// rules are the race's (`LavaRace`), and its screens are shown through `ILavaEventScreens`; it keeps the record, the
/// conditions, the popup queue's entries, the saves and the analytics.
class LavaEventController : public Service {
public:
    static constexpr const char* LevelCompleteSource = "level_complete";
    static constexpr const char* GameEnterSource = "game_enter";
    static constexpr const char* PopupId = "lava_event";
    static constexpr const char* PrizePlace = "lava_event_win";
    /// The rivals' letters in the language's script, standing in order for the config's.
    static constexpr const char* InitialsTerm = "lava.initials";

    /// A run's play time or its cool-down ran out, and the race is waiting for the next run.
    Event<> OnRunEnded;

    /// Null until it has loaded.
    const Ref<LavaEventPreset>& Preset() const { return _race.Preset(); }
    /// The crowd as last drawn by `SetIconDatas`.
    const List<PlayerIconData>& PlayerIconDatas() const { return _race.PlayerIconDatas(); }
    /// A stage was passed, and its animation is due on the way back to the menu.
    bool NeedShowStageAnim() const { return _race.NeedShowStageAnim(); }
    bool IsInitialized() const { return _isInitialized; }

    /// Resolves once the preset has loaded, or at once while the event is switched off.
    Promise<> Initialize();
    /// The live record; null before the event has first been set up.
    Ref<LavaEventProgress> EventProgress() const;

    /// A run is under way.
    bool IsActive() const;
    /// A run is under way, and the running level is not one completed before.
    bool IsLevelActive() const;
    /// Ends the run under way: the player restarted a lost level or left one.
    void SetFail();
    /// The running level of the run is lost, and its lose window comes up. Should the game be closed there, the next
    /// launch ends the run, as giving the level up would have.
    void MarkLevelLost();
    /// The lost level plays on, its hearts or its time bought back, or is left for want of hearts to start it again:
    /// either way the run goes on.
    void ForgetLevelLost();
    bool IsNeedFailAnim() const;
    bool IsNeedWinAnim() const;
    /// After a level: plays the stage in the main window, pays a won prize, and then goes on to the menu.
    Promise<> ShowProgress(Ref<MetaStatePayload> payload);
    /// Starts a run unless one is under way, and opens the main window; with a promise, for its stage animation.
    /// Answers whether the window opened.
    bool ShowMainView(Promise<> progressPromise);

    int GetMaxPlayers() const;
    int LevelsToComplete() const;
    /// Always one of the preset's stages, whatever number a save holds.
    const LavaStage& StageAt(int index) const;
    int GetRemainingSeconds() const;
    std::string GetRemainingTime() const;
    /// The player first, then `amount` - 1 of the run's rivals from its `first` on, their letters in the language's
    /// script.
    void SetIconDatas(int amount, int first = 0);

private:
    Promise<> Load();
    void WaitForEnabled();
    bool HoldsCondition() const;
    bool HoldsAnnounceCondition() const;
    void Announce();
    void Enable();
    void OnEverySecond();
    void WriteCardTime();
    void StartPlayTime();
    void ResetProgress();
    void OnLevelComplete(LevelType type);

    void OnPopupPosition(WindowShowPosition position);
    Promise<PopupShowResult> ShowStartPopupFromQueue(WindowShowPosition position);
    Promise<PopupShowResult> ShowPrizePopup(WindowShowPosition position);
    Promise<> OpenStartPopup(std::string source);
    Promise<> ShowMatchmaking();
    void ResolvePopup(PopupShowResult result);
    Promise<> GiveRewards(std::string source);

    Promise<> SpawnGalleryCard();
    void RemoveGalleryCard();
    void UpdateCard();
    LavaCardFace CardFace() const;
    void OnCardClick();

    void SendAnalytics(LavaAction action, std::string_view source) const;
    void SendAnalytics(LavaAction action, std::string_view source, int timeLeft) const;
    int Now() const;

    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    PopupShower& _popups = Inject();
    LevelUtilsProvider& _levels = Inject();
    LevelContext& _level = Inject();
    ScriptableEventsFactory& _scripted = Inject();
    IDependentRandom& _random = Inject();
    CurrencyProcessor& _currency = Inject();
    ILavaEventScreens& _screens = Inject();

    LavaRace _race;
    bool _isInitialized = false;
    bool _enabled = false;
    bool _announced = false;
    std::string _popupSource;
    Promise<PopupShowResult> _popupPromise;
};

}  // namespace Code
