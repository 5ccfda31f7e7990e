#pragma once

#include "states/game/game_state_machine.h"

namespace Code {

class AnalyticsFacade;
class AssetProvider;
class BannerAdsController;
class BoosterAdController;
class BoostersController;
class CommonKeysViewController;
class ConfigsProvider;
class EventEnergyViewController;
class GalleryViewHelper;
class GoldenTileSkinController;
class InterstitialAdsController;
class LevelContext;
class LevelInitializer;
class LevelScreen;
class LevelTapChainController;
class LevelTimerController;
class LevelUtilsProvider;
class MergeStateMachine;
class MetaEcsRunner;
class PlayerDataController;
class PopupShower;
class QuickSolveController;
class RestoreKeysButtonController;
struct LevelStartData;

/// One arrow level, from loading to tear-down. Its phases are the states of `MergeStateMachine`.
class MainGameState : public Service,
                      public IGameState,
                      public IPayloadedState<Ref<LevelStartData>>,
                      public IUpdatable {
public:
    /// How the running level, or the last one, was started.
    Ref<LevelStartData> Payload;

    void Enter(Ref<LevelStartData> payload) override;
    void Update() override;
    void Exit() override;

private:
    void RememberLevel();
    Promise<> Run(Owner visit);
    Promise<> LoadLevel(Owner visit);
    Promise<> LoadGoldenTileSkin();
    Promise<> LoadStoryLevels();
    Promise<> LoadBookSkin();
    void AbandonLevel(const Error& error);
    void InitializeGame();
    void InitializeBoosters();

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    GameStateMachine& _game = Inject();
    MergeStateMachine& _machine = Inject();
    LevelContext& _level = Inject();
    MetaEcsRunner& _runner = Inject();
    LevelInitializer& _levelInitializer = Inject();
    LevelUtilsProvider& _levels = Inject();
    LevelScreen& _screen = Inject();
    PopupShower& _popups = Inject();
    GoldenTileSkinController& _goldenTileSkin = Inject();
    LevelTimerController& _levelTimer = Inject();
    BoostersController& _boosters = Inject();
    BoosterAdController& _boosterAds = Inject();
    QuickSolveController& _quickSolve = Inject();
    LevelTapChainController& _tapChain = Inject();
    AnalyticsFacade& _analytics = Inject();
    InterstitialAdsController& _interstitials = Inject();
    BannerAdsController& _banner = Inject();
    EventEnergyViewController& _eventEnergyView = Inject();
    CommonKeysViewController& _keysView = Inject();
    RestoreKeysButtonController& _restoreKeysButton = Inject();
    IFactory<GalleryViewHelper>& _gallery = Inject();

    /// Leaving ends it, and with it a load that is under way.
    Lifetime _visit;
    bool _levelIsLoading = false;
    bool _isInitialized = false;
    /// From entering until the level stands whole, while the screen it was entered from stays on show.
    bool _buildsLevel = false;
};

}  // namespace Code
