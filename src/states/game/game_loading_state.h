/*
 * Declares the state that the game starts in. Its coroutines are the steps of one chain, with Load
 * as the only one that knows their order; the others do their part and advance the splash. The
 * services are injected references, so the state owns none of them.
 */
#pragma once

#include "states/game/game_state_machine.h"

namespace Code {

// Forward declarations are enough for reference members and keep the services' headers out of
// whatever includes this one.
class AnalyticsAndAdsInitializer;
class AssetProvider;
class AudioController;
class AudioPool;
class ConfigsProvider;
class CurrencyProcessor;
class DownloadedBundlesChecker;
class GameAssets;
class GameStatsService;
class GooglePlaySocialService;
class NoInternetView;
class PlayerDataController;
class PreferredCDNChecker;
class RemoteConfigDataChecker;
class SplashProgress;
class TermsOfServiceStateController;
class TimeProvider;

/// The first state, behind the splash: the clock, the save, consent, the main scene, the configs and the outside
/// services. Nothing else can work until it has finished.
class GameLoadingState : public Service, public IGameState, public IState, public IUpdatable {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    // Both promises are already running when they are handed over; Load only chooses where to wait
    // for them.
    Promise<> Load(Promise<> contentServerPicked, Promise<> clockSet);
    Promise<> LoadSave();
    Promise<> AskForConsent();
    Promise<> StartAssets(Promise<> contentServerPicked);
    // Part of StartAssets, since the audio config can be read only once the asset provider is up.
    Promise<> StartSounds();
    Promise<> LoadMainScene();
    Promise<> LoadGameConfigs();
    // Does not return while the configs are missing and there is no connection.
    Promise<> CheckAndLoadUpdatedLocalConfigs();
    Promise<> SignInSilently();

    GameStateMachine& _stateMachine = Inject();
    SplashProgress& _progress = Inject();
    TimeProvider& _timeProvider = Inject();
    PreferredCDNChecker& _cdnChecker = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currencyProcessor = Inject();
    RemoteConfigDataChecker& _remoteConfigDataChecker = Inject();
    TermsOfServiceStateController& _termsOfService = Inject();
    AssetProvider& _assetProvider = Inject();
    ConfigsProvider& _configs = Inject();
    GameAssets& _gameAssets = Inject();
    DownloadedBundlesChecker& _bundlesChecker = Inject();
    NoInternetView& _noInternetView = Inject();
    GooglePlaySocialService& _socialService = Inject();
    GameStatsService& _gameStats = Inject();
    AnalyticsAndAdsInitializer& _analyticsAndAds = Inject();
    AudioPool& _audioPool = Inject();
    AudioController& _audio = Inject();
};

}  // namespace Code
