/*
 * Decides which buttons the win screen offers and brings them up in order. Initialize must come
 * first: it stores the facts about the level and the win view that the other methods read. The
 * choice of state combines tutorial, level type, connection and config, and ShowBottomButtons then
 * shows the main buttons, waits for the popups and lets the small button in last. Meanwhile the ad
 * button follows tickets and ad readiness through a subscription that ends with Unsubscribe or
 * once an ad is ready.
 */
#include "states/level/win/level_end_buttons_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/continue_config.h"
#include "content/configs/game_config.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/new_start_config.h"
#include "content/data/level_collection.h"
#include "ecs/level_context.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/network/connection_check_util.h"
#include "levels/level_end_utils.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "ui/popups/popup_shower.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

namespace Code {
namespace {
/// The menu's screen that a won level goes back to, by the tab that screen stands under.
std::string_view ExitPlaceTerm(LevelType type) {
    switch (type) {
        case LevelType::Main:
        case LevelType::Secret: return "win.gallery";
        case LevelType::Calendar: return "tabs.daily";
        case LevelType::Story:
        case LevelType::Collections: return "tabs.stories";
        default: return "common.continue";
    }
}
}  // namespace

REGISTER_SERVICE(LevelEndButtonsController);

void LevelEndButtonsController::Initialize(TutorialLevelInfo info, bool countAsCompleted) {
    _tutorialLevelInfo = info;
    // Read once and kept, so the buttons hold their form even if the player's model notes this
    // level as completed while the win screen is up.
    _showTutorButtonsForFirstNormalLevel =
        _configs.NewStartConfig->Enabled && !_playerData.Model().CompletedAtLeastOneNormalLevel;
    _gameplayWinView = _scene.TryGetObject<GameplayWinView>();
    _countAsCompleted = countAsCompleted;
    _isPremiumLevel = _premiumLevels.IsPremiumLevel(_level.LevelId());
    _rewardedAds.OnRewardedReady.Connect(this, &LevelEndButtonsController::CheckAdReady);
    CheckRewardedAdAvailability();
}

void LevelEndButtonsController::Unsubscribe() {
    _rewardedAds.OnRewardedReady.Disconnect(this);
}

WinButtonsState LevelEndButtonsController::GetWinButtonsState() const {
    // The order of these checks is the priority. A tutorial beats everything, and a next level
    // beats a missing connection: a main level that has a next button keeps it offline, where
    // another level would fall to the exit without rewards.
    if ((_tutorialLevelInfo.IsTutorial && !_tutorialLevelInfo.IsCompleted) || _showTutorButtonsForFirstNormalLevel) {
        return WinButtonsState::Tutor;
    }
    if (IsNextButton()) return WinButtonsState::Next;
    if (_countAsCompleted || !ConnectionCheckUtil::LastCheckHadInternet()) return WinButtonsState::ExitWithoutRewards;
    const bool onlyContinue = _configs.ContinueConfig && _configs.ContinueConfig->UseOnlyContinueButton;
    return onlyContinue ? WinButtonsState::ContinueWithRewards : WinButtonsState::RewardExit;
}

bool LevelEndButtonsController::HasTwoButtons() const {
    const WinButtonsState state = GetWinButtonsState();
    return state == WinButtonsState::Next || state == WinButtonsState::RewardExit;
}

bool LevelEndButtonsController::IsNextButton() const {
    if (!_level.hasLevelId()) return false;
    if (_level.LevelType() == LevelType::Collections && _level.hasCurrentCollection()) {
        const LevelCollection& collection = *_level.CurrentCollection();
        const Ref<CollectionProgress> progress = _playerData.Model().CollectionsProgress.GetOr(collection.id);
        // With 10 levels in the collection and 9 completed there is still a next one; at 10 there
        // is none. A collection without recorded progress gets no next button either.
        return progress && progress->CompletedLevels.Count() < collection.Levels.Count();
    }
    return _level.LevelType() == LevelType::Main && _configs.GameConfig->MainLevelsNextButton && !_isPremiumLevel;
}

void LevelEndButtonsController::SetButtonsRewards() {
    const MultipliedReward reward = _rewards.CalculateMultiplied(_isPremiumLevel);
    // Needs the win view, so call it only when Initialize has found one.
    WinScreenButtonsView& view = *_gameplayWinView->WinScreenButtonsView;
    view.SetMultiplierAndReward(reward.Multiplier, reward.Summed, reward.Visual);
    view.TogglePremiumClaimBg(_isPremiumLevel && !_countAsCompleted);
}

void LevelEndButtonsController::CheckRewardedAdAvailability() {
    if (_tutorialLevelInfo.IsTutorial || _countAsCompleted || !_gameplayWinView) return;
    if (!ConnectionCheckUtil::LastCheckHadInternet()) return;

    // A ticket makes the button available even with ads disabled or none loaded.
    const bool isAvailable = _playerData.HasTickets() || (_rewardedAds.AdsEnabled() && IsAdReady());
    _gameplayWinView->WinScreenButtonsView->ToggleAdButtonAvailable(isAvailable);
    // CheckAdReady drops the subscription after a success, so a later check that finds nothing
    // available has to listen again.
    if (!isAvailable) _rewardedAds.OnRewardedReady.Connect(this, &LevelEndButtonsController::CheckAdReady);
}

bool LevelEndButtonsController::IsAdReady() const {
    return _level.hasLevelType() &&
           _rewardedAds.AdReady(LevelEndUtils::GetPlacementType(_isPremiumLevel, _level.LevelType()));
}

void LevelEndButtonsController::CheckAdReady() {
    // The signal does not say which placement is ready, so this level's own is asked for; if it is
    // not, the subscription stays for the next signal.
    if (!IsAdReady()) return;
    if (_gameplayWinView) _gameplayWinView->WinScreenButtonsView->ToggleAdButtonAvailable(true);
    Unsubscribe();
}

Promise<> LevelEndButtonsController::ShowBottomButtons() {
    // The exit buttons' promise is that of the popups, so the small button does not start to
    // appear until they are done.
    co_await ShowExitButtons();
    co_await ShowGetButton();
}

Promise<> LevelEndButtonsController::ShowExitButtons() {
    if (!_level.hasLevelId() || !_gameplayWinView) return Promise<>::Resolved();

    WinScreenButtonsView& view = *_gameplayWinView->WinScreenButtonsView;
    view.ToggleTapToContinueText(true);
    view.SetHasTickets(_playerData.HasTickets());
    view.SetExitPlace(ExitPlaceTerm(_level.LevelType()));
    view.SetExitButtonTranslation(_configs.GameConfig->MainLevelsNextButton);
    switch (GetWinButtonsState()) {
        case WinButtonsState::Next: view.ToggleContinueNextButton(true); break;
        case WinButtonsState::RewardExit: SetContinueAndExitButtons(view); break;
        // Tutorial, exit without rewards and continue with rewards all come here and share the
        // single button.
        default: view.ToggleContinueExitButton(true);
    }
    // Stored before the signal and the popups, while it still matches the buttons just shown.
    _hasSmallButton = HasTwoButtons();
    OnButtonsToggle.Raise();
    return _popups.TryShowPopup(WindowShowPosition::WinScreenAfterAnimations);
}

void LevelEndButtonsController::SetContinueAndExitButtons(WinScreenButtonsView& view) {
    const int points = _rewards.AddPassEventPoints;
    // Without event points the buttons speak of coins alone. Otherwise the second amount is a
    // total: 5 points with a multiplied reward of 10 are shown as 5 and 15.
    if (points < 1) return view.SetCoinsContinueAndExitButtons();
    view.SetTwoCurrenciesContinueAndExitButtons(_rewards.GoldenTileSpriteText(), points,
                                                points + _rewards.MultipliedPassEventReward);
}

Promise<> LevelEndButtonsController::ShowGetButton() {
    // The state is not asked again: a connection lost during the popups must not leave the small button hidden.
    if (!_gameplayWinView || !_hasSmallButton) return Promise<>::Resolved();
    const LevelRewardConfig& config = *_configs.LevelRewardConfig;
    return _gameplayWinView->WinScreenButtonsView->AnimateGetButton(config.DeclineAnimationDelay,
                                                                    config.DeclineAnimationDuration);
}

void LevelEndButtonsController::ShowAdditionalButtons() {
    if (_level.hasLevelId() && _gameplayWinView) _gameplayWinView->ToggleOffersPanel(true);
}

}  // namespace Code
