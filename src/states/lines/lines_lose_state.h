#pragma once

#include "states/lines/lines_state_machine.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class CurrencyProcessor;
class FatArrowsContextContainer;
class GameLostScreen;
class GameStateMachine;
class GameVariables;
class GameplayBarsView;
class HeartRestorer;
class InterstitialAdsController;
class LinesGameState;
class NoHeartsRestartView;
class NoHeartsView;
class PlayerDataController;
class RestorePayment;
class SceneObjectContainer;
enum class HeartRestoreType;
enum class RestoreHeartType;

/// Out of hearts in a Lines level: buy them back for coins, a ticket or an ad and play on, or start the level over.
class LinesLoseState : public Service, public ILinesState, public IState {
public:
    void Enter() override;
    void Exit() override;

    /// Also what a restore asked of the heart restorer, by an offer on this screen, comes to.
    void RestoreHearts(HeartRestoreType type, RestoreHeartType kind, int price);
    static int HeartsOf(HeartRestoreType type, int totalHearts);

private:
    Promise<> Open(Owner visit);
    Promise<> ShowNoHeartsView(Owner visit);
    Promise<> ShowRestartView(Owner visit);
    Promise<> OnHeartRestore(RestoreHeartType kind);
    void OnRestartClick();
    void OnRestartBack();
    Promise<> OnRestartConfirm();
    /// The level is one of an event whose run has gone, paid and done with.
    bool IsOfGoneEvent() const;
    void HidePanels();

    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    GameVariables& _variables = Inject();
    GameLostScreen& _screen = Inject();
    RestorePayment& _payment = Inject();
    HeartRestorer& _heartRestorer = Inject();
    InterstitialAdsController& _interstitials = Inject();
    GameStateMachine& _game = Inject();
    LinesGameState& _linesGame = Inject();
    LinesStateMachine& _machine = Inject();

    Handle<NoHeartsView> _noHeartsView;
    Handle<NoHeartsRestartView> _restartView;
    List<std::string> _additionalDescriptions;
    bool _inState = false;
    bool _leaving = false;
    Lifetime _visit;
};

}  // namespace Code
