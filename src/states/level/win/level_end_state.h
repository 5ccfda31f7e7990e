#pragma once

#include "foundation/injection/service.h"
#include "foundation/states/state.h"
#include "levels/level_utils_provider.h"
#include "states/level/merge_state_machine.h"

namespace Code {

class AnalyticsFacade;
class AssetProvider;
class BannerAdsController;
class CoinsAnimationController;
class ConfigsProvider;
class CurrencyProcessor;
class EasterBasketsContext;
class ExitViewMediator;
class GameplayWinView;
class GameStateMachine;
class InterstitialAdsController;
class LavaEventController;
class LevelContext;
class LevelEndButtonsController;
class LevelEndController;
class LevelEndRewardController;
class LevelImageWinView;
class LevelStartController;
class LevelWinAnimationController;
class PlayerDataController;
class PremiumLevelsHelper;
class RemoteSaver;
class RestoreKeysButtonController;
class RewardedAdsController;
class SceneObjectContainer;
class SecretLevelsListener;
class TutorialController;
class WinNextLevelSelectPanelHelper;
enum class InterstitialPlacementType;
enum class ResultWindowAction;
enum class RewardedPlacementType;
struct LevelStartData;
struct MetaStatePayload;

struct LevelEndPayload {
    /// Skips the animation and the win screen.
    bool IsFastEnd = false;
};

/// The level is won: starts the win sequence, waits for the player's choice, and leaves for the menu or another level.
class LevelEndState : public Service, public IMergeState, public IPayloadedState<LevelEndPayload> {
public:
    static constexpr const char* RewardedKey = "level_complete_rewarded";

    void Enter(LevelEndPayload payload) override;
    void Exit() override;

private:
    void DisposeBaskets();
    Promise<> PreparePictureCopy();
    Promise<> RunWinSequence(bool isFastEnd);
    /// Once a visit, as the buttons come or else when the presentation ends.
    void BindChoices();

    // The player's choices: level_end_choices.cpp
    /// False when another choice is under way.
    bool TryPress();
    /// The daily streak's prize that this win paid, on the way out.
    Promise<> ShowDueStreakReward();
    void OnContinueExitClick();
    Promise<> OnContinueExitRewardClick(Vector2 position);
    Promise<> GoPlayNextMainLevel();
    Promise<> StartSelectedLevel(Ref<LevelStartData> startData);
    Promise<> StartSecretLevel();
    void OnWinWidgetClick();
    void OnPassEventWinButtonClick();
    void OnDiggingEventWinButtonClick();
    /// The way out without the offer, as the screen shows it, unless a window or a lesson stands in front.
    void OnBack();

    void PayWithTicket(RewardedPlacementType placement, Vector2 position);
    void GiveMultipliedReward();
    Ref<LevelStartData> FindNextLevel() const;
    /// Notes a start that succeeds, reporting it if given an action, and frees the buttons after one that is refused.
    Action<bool> StartCallback(std::optional<ResultWindowAction> action = {});
    Promise<> ShowAdBeforeStart(InterstitialPlacementType placement);
    Promise<> LeaveForEvent(Action<const Ref<MetaStatePayload>&> aim);

    // The way out
    void SaveAndUpload();
    /// The result window's opening, once a win: when its sequence ends, or before a choice made sooner closes it.
    void ReportOpen();
    void ReportClose(ResultWindowAction action, bool rewardTaken = false);
    /// Takes the win's buttons away, then shows what is due before the menu: the streak's reward, then an ad.
    Promise<> LeaveToMenu(bool rewardTaken);
    /// `rewardTaken`: the multiplied reward was taken, and its coins set off from the multiplying button.
    Promise<> ContinueExit(bool rewardTaken);
    /// The win leads to an event's window rather than to a screen of the menu, which flies the level's coins itself.
    bool LeadsToEventWindow();
    void GoToMenu(Ref<MetaStatePayload> payload);
    Ref<MetaStatePayload> CreateMenuPayload();
    void PlacePictureCopy();

    LevelContext& _level = Inject();
    EasterBasketsContext& _baskets = Inject();
    SceneObjectContainer& _scene = Inject();
    GameStateMachine& _game = Inject();
    PlayerDataController& _playerData = Inject();
    RemoteSaver& _remoteSaver = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    AnalyticsFacade& _analytics = Inject();
    BannerAdsController& _banner = Inject();
    InterstitialAdsController& _interstitials = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    CurrencyProcessor& _currencies = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    LevelUtilsProvider& _levels = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelStartController& _levelStart = Inject();
    LevelEndController& _levelEnd = Inject();
    LevelEndButtonsController& _buttons = Inject();
    LevelEndRewardController& _rewards = Inject();
    WinNextLevelSelectPanelHelper& _suggestions = Inject();
    LevelWinAnimationController& _pictureFlight = Inject();
    SecretLevelsListener& _secretLevels = Inject();
    LavaEventController& _lava = Inject();
    RestoreKeysButtonController& _restoreKeysButton = Inject();
    ExitViewMediator& _backKey = Inject();
    TutorialController& _tutorial = Inject();

    Lifetime _visit;
    Handle<GameplayWinView> _gameplayWinView;
    Handle<LevelImageWinView> _levelImageWinView;
    TutorialLevelInfo _tutorialInfo;
    bool _isAlreadyCompleted = false;
    bool _isPremiumLevel = false;
    bool _buttonPressed = false;
    bool _choicesBound = false;
    bool _openReported = false;
    bool _transitionedToNextLevel = false;
    bool _buttonsLeftForAd = false;
    bool _nextLevelIsTutorial = false;
};

}  // namespace Code
