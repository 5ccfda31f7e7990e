/*
 * Runs the first half of the start as one coroutine, Load, which Enter sets going and which ends
 * by entering InitializeGameState. The server pick and the clock start before it and run beside
 * it, each awaited only where its result is due. The steps report through the shared splash
 * progress, while Update shows it every frame. The assets come before the scene and configs, and
 * the consent before analytics and ads.
 */
#include "states/game/game_loading_state.h"

#include "content/assets/asset_provider.h"
#include "content/assets/downloaded_bundles_checker.h"
#include "content/assets/game_assets.h"
#include "content/configs/configs_provider.h"
#include "content/remote/ab_group_utils.h"
#include "content/remote/remote_config_data_checker.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/build_info.h"
#include "platform/desktop.h"
#include "playerdata/cloud/google_play_social_service.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/game_stats_service.h"
#include "states/game/analytics_and_ads_initializer.h"
#include "states/game/initialize_game_state.h"
#include "states/game/splash_progress.h"
#include "states/game/terms_of_service_state_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_pool.h"
#include "ui/popups/no_internet_view.h"
#include "ui/splash/splash_view.h"

namespace Code {
namespace {

constexpr const char* MainScene = "MainScene";

}  // namespace

REGISTER_SERVICE(GameLoadingState);

void GameLoadingState::Enter() {
    AnalyticsFacade::SendTechnical("init_start");
    AnalyticsFacade::SendTechnical("InitializeIapState_enter");
    // Begun here but awaited in StartAssets, so the pick overlaps the loading of the save.
    const Promise<> contentServerPicked = _cdnChecker.PickPreferredCDN();
    BuildInfo::LoadManifest();
    AbGroupUtils::LoadGroups();
    _currencyProcessor.Init();
    _remoteConfigDataChecker.Init();
    _progress.Reset();
    // The promise that Load returns is dropped: nobody waits for it, and the state is left by the
    // Enter at its end.
    Load(contentServerPicked, _timeProvider.Initialize());
}

void GameLoadingState::Update() {
    _progress.Show();
}

void GameLoadingState::Exit() {
    AnalyticsFacade::SendTechnical("InitializeIapState_exit");
}

Promise<> GameLoadingState::Load(Promise<> contentServerPicked, Promise<> clockSet) {
    co_await LoadSave();
    // The consent windows and the assets run side by side, so the player's reading time is used
    // for loading. Both must finish before the scene, which needs the asset provider started.
    co_await Promises::All({AskForConsent(), StartAssets(contentServerPicked)});
    co_await LoadMainScene();
    co_await LoadGameConfigs();
    co_await SignInSilently();
    co_await _analyticsAndAds.InitializeAnalytics();
    // Awaited last, so a slow clock delays nothing but the next state, which never begins without
    // it.
    co_await clockSet;
    _stateMachine.Enter<InitializeGameState>();
}

Promise<> GameLoadingState::LoadSave() {
    co_await _playerData.LoadSave();
    _progress.View()->ShowPlayerIDButton();
    // Connected only after the save has loaded, so the button has an ID to copy.
    _progress.View()->OnPlayerIDButtonClickEvent.Connect(
        this, "player id", [] { Platform::Desktop::SetClipboardText(PlayerDataController::GetPlayerID()); });
    _progress.Advance();
}

Promise<> GameLoadingState::AskForConsent() {
    _progress.Advance();
    co_await _termsOfService.BeginFlow();
    _progress.Advance();
}

Promise<> GameLoadingState::StartAssets(Promise<> contentServerPicked) {
    // The asset provider must not start before the content server is chosen.
    co_await contentServerPicked;
    _progress.Advance();
    co_await _assetProvider.Initialize();
    _progress.Advance();
    co_await StartSounds();
}

// The sounds start as soon as the assets can be read, so that the consent's buttons click as every later one does; the
// game's start initialises them again with the configs it loads after the consent.
Promise<> GameLoadingState::StartSounds() {
    co_await _configs.LoadAudioConfig();
    co_await Promises::All({_audioPool.Initialize(), _audio.Initialize()});
}

Promise<> GameLoadingState::LoadMainScene() {
    co_await _assetProvider.LoadScene(MainScene);
    _progress.Advance();
}

Promise<> GameLoadingState::LoadGameConfigs() {
    co_await CheckAndLoadUpdatedLocalConfigs();
    _progress.Advance();
    // The configs may be initialised a second time here, as the check above does it too when it
    // has to download them.
    co_await Promises::All({_configs.Initialize(), _gameAssets.Initialize()});
}

// Loops until the checker answers true or the configs have been loaded. The first pass relies on
// the last known connection result; later ones check afresh. Started offline, pass one shows the
// no-internet window and sets failedToLoad; pass two checks again and, with the connection back,
// loads the configs and breaks.
Promise<> GameLoadingState::CheckAndLoadUpdatedLocalConfigs() {
    bool failedToLoad = false;
    while (!co_await _bundlesChecker.CheckIfLocalConfigsNeedToBeDownloaded()) {
        if (failedToLoad) co_await ConnectionCheckUtil::Check(ConnectionCheckPlace::LocalConfigs);
        if (ConnectionCheckUtil::LastCheckHadInternet()) {
            // Loading the configs downloads those that are missing.
            co_await _configs.Initialize();
            break;
        }
        failedToLoad = true;
        co_await _noInternetView.ShowDownload(_progress.View()->Self(), false);
    }
}

// A failed sign-in is logged and swallowed, since an exception let through would end Load before
// the next state. The game stats are set up either way.
Promise<> GameLoadingState::SignInSilently() {
    try {
        co_await _socialService.SilentSignInAsync();
    } catch (const std::exception& exception) {
        // The game plays just as well signed out.
        Log::Exception(exception);
    }
    _gameStats.Initialize(_socialService);
    _gameStats.RecordProgress(_playerData.Model().NonRestartCompleteCount);
}

}  // namespace Code
