#pragma once

#include "foundation/injection/service.h"
#include "levels/level_utils_provider.h"

namespace Code {

class ConfigsProvider;
class GameplayWinView;
class LevelContext;
class LevelEndRewardController;
class PlayerDataController;
class PopupShower;
class PremiumLevelsHelper;
class RewardedAdsController;
class SceneObjectContainer;
class WinScreenButtonsView;

enum class WinButtonsState { Tutor, Next, RewardExit, ExitWithoutRewards, ContinueWithRewards };

/// Decides which buttons the win screen of an arrow level offers, and brings them in.
class LevelEndButtonsController : public Service {
public:
    /// The buttons have appeared.
    Event<> OnButtonsToggle;

    /// Both arguments say how things stood before this win.
    void Initialize(TutorialLevelInfo info, bool countAsCompleted);
    void Unsubscribe();
    void Dispose() { _gameplayWinView = nullptr; }

    WinButtonsState GetWinButtonsState() const;
    bool IsRewardedButtonActive() const { return GetWinButtonsState() == WinButtonsState::RewardExit; }
    bool HasTwoButtons() const;
    bool IsNextButton() const;

    void SetButtonsRewards();
    void CheckRewardedAdAvailability();
    /// Resolves when the popups due then are over, and the small button is in.
    Promise<> ShowBottomButtons();
    void ShowAdditionalButtons();

private:
    bool IsAdReady() const;
    void CheckAdReady();
    Promise<> ShowExitButtons();
    Promise<> ShowGetButton();
    void SetContinueAndExitButtons(WinScreenButtonsView& view);

    SceneObjectContainer& _scene = Inject();
    LevelContext& _level = Inject();
    ConfigsProvider& _configs = Inject();
    PopupShower& _popups = Inject();
    PlayerDataController& _playerData = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelEndRewardController& _rewards = Inject();
    RewardedAdsController& _rewardedAds = Inject();

    Handle<GameplayWinView> _gameplayWinView;
    TutorialLevelInfo _tutorialLevelInfo;
    bool _countAsCompleted = false;
    bool _isPremiumLevel = false;
    bool _hasSmallButton = false;
    bool _showTutorButtonsForFirstNormalLevel = false;
};

}  // namespace Code
