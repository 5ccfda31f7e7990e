#pragma once

#include "states/game/game_state_machine.h"
#include "states/game/lines_level_payload.h"
#include "ui/kit/edge_marks.h"

namespace Code {

class AudioController;
class CoinsController;
class ConfigsProvider;
class FatArrowsContextContainer;
struct FatArrowsContext;
class GameplayBarsView;
class InterstitialAdsController;
class LinesHintBoosterController;
class LinesStateMachine;
class PlayerDataController;
class SceneObjectContainer;
enum class LevelEndType;
enum class RestoreHeartType;
struct LinesLevelAnalyticsData;

/// One Lines level, from its bars and interstitial to tear-down. Its phases are the states of `LinesStateMachine`.
class LinesGameState : public Service, public IGameState, public IPayloadedState<LinesLevelPayload>, public IUpdatable {
public:
    /// The running level; empty between levels.
    std::optional<LinesLevelPayload> Payload;

    void Enter(LinesLevelPayload payload) override;
    void Update() override;
    void Exit() override;

    int TotalHearts() const { return Payload ? Payload->MaxHearts : 0; }
    void SendLevelStart() const;
    void SendLevelFinish(LevelEndType levelEndType, int reward) const;
    void SendHeartsRestore(RestoreHeartType restoreType, int amount, int cost) const;
    LinesLevelAnalyticsData GetAnalyticsData(int reward) const;

private:
    void ShowBars();
    void TearDownContext();
    void MarkBoardPastEdges(const FatArrowsContext& context);
    void FrameAnew(FatArrowsContext& context);

    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    AudioController& _audio = Inject();
    PlayerDataController& _playerData = Inject();
    CoinsController& _coins = Inject();
    InterstitialAdsController& _interstitials = Inject();
    LinesHintBoosterController& _hint = Inject();
    LinesStateMachine& _machine = Inject();

    float _startTime = 0;
    Handle<GameplayBarsView> _gameplayBarsView;
    // The rows and columns of arrows still to play that go on past each edge of the view, across the window.
    LinesAlongEdges _lines;
    // Where the offers' timers stand on the window, beside the carets at the top.
    List<Vector2> _timers;
    // The view of the last frame, to tell whether it has come to rest.
    Vector2 _lastPosition{0, 0};
    float _lastSize = -1;
};

}  // namespace Code
