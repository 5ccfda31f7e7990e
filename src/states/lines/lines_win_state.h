#pragma once

#include "engine/tween/tween.h"
#include "states/lines/lines_state_machine.h"

namespace Code {

class AudioController;
class CoinsAnimationController;
class BannerAdsController;
class CoinsController;
class ConfigsProvider;
class CurrencyProcessor;
class EventsObserver;
class ExitViewMediator;
class FatArrowsContextContainer;
class GameStateMachine;
class GameplayWinRewardView;
class GameplayWinView;
class InterstitialAdsController;
class LevelCompleteListener;
class LevelEndController;
class LevelEndRewardController;
class LevelStartController;
class LinesGameState;
class PlayerDataController;
class PopupShower;
class RemoteSaver;
class RewardedAdsController;
class SceneObjectContainer;
class SecretLevelsListener;
class WinNextLevelSelectPanelHelper;
class WinScreenEventButtonsContainer;
struct LevelStartData;
struct MetaStatePayload;

/// A won Lines level: pays and records it, zooms out, reveals the picture, and shows the win screen.
class LinesWinState : public Service, public ILinesState, public IState, public IUpdatable {
public:
    static constexpr const char* RewardedKey = "level_complete_rewarded";

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    Promise<> Run(int version);
    void GrantAndRecord();
    Promise<> ZoomOut(int version);
    /// The picture as it is drawn in the world, or the board where there is none.
    Rect DrawnPicture() const;
    void PrepareWinScreen();
    Promise<> ShowWinScreen(int version);
    void BindEventButtons(const WinScreenEventButtonsContainer& events);
    /// The coins that the bars hold back land on the win's counter before the event's window comes in over it.
    Promise<> LeaveForEvent(Ref<MetaStatePayload> payload);
    void UpdateAdButton();
    void OnContinue();
    /// Leaves by the way the level was entered. An event's window has the coins paid on the win first, from the
    /// multiplying button when `rewardTaken`, else from the claim.
    Promise<> ExitWin(bool rewardTaken);
    void OnContinueWithReward(Vector2 position);
    Promise<> ContinueWithReward(Vector2 position);
    void GrantMultipliedReward();
    Promise<> OnSecretLevelStart();
    void OnNextLevelStart(Ref<LevelStartData> start);
    Promise<> StartNextLevel(Ref<LevelStartData> start);
    Promise<> GoToMetaAsync(Ref<MetaStatePayload> payload);
    /// On the way to the menu, the win screen, with a copy of the won picture, is taken down once it has faded away
    /// above it.
    void FadeAwayAboveMenu(Handle<GameplayWinView> view);
    void CloseWinView(GameplayWinView& view);

    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    AudioController& _audio = Inject();
    BannerAdsController& _banner = Inject();
    InterstitialAdsController& _interstitials = Inject();
    RewardedAdsController& _rewarded = Inject();
    PopupShower& _popups = Inject();
    LevelEndController& _levelEnd = Inject();
    LevelEndRewardController& _rewards = Inject();
    LevelCompleteListener& _completion = Inject();
    EventsObserver& _events = Inject();
    SecretLevelsListener& _secretLevels = Inject();
    WinNextLevelSelectPanelHelper& _nextLevelPanel = Inject();
    LevelStartController& _levelStart = Inject();
    RemoteSaver& _remoteSaver = Inject();
    GameStateMachine& _game = Inject();
    LinesGameState& _linesGame = Inject();
    CoinsController& _coins = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    ExitViewMediator& _backKey = Inject();

    Tween _zoomSequence;
    Handle<GameplayWinView> _gameplayWinView;
    int _reward = 0;
    int _pickaxes = 0;
    int _multiplier = 1;
    /// The win's row of the level's coins, which counts on to the doubled amount when the offer is taken.
    Handle<GameplayWinRewardView> _rewardRow;
    bool _rewardButtonActive = false;
    bool _buttonPressed = false;
    int _enterVersion = 0;
    /// Owns the waits of one showing of the win.
    Lifetime _visit;
    /// The way out leads to the menu, over which the win screen fades as its coins fly into the bar.
    bool _leavingToMenu = false;
};

}  // namespace Code
