#pragma once

#include "levels/lines/fat_arrows_code.h"
#include "states/game/lines_level_payload.h"
#include "states/lines/lines_state_machine.h"

namespace Code {

class AssetProvider;
class FatArrowsContextContainer;
class GameStateMachine;
class GameplayBarsView;
class LinesGameState;
class PlayerDataController;
class SceneObjectContainer;
struct FatArrowsContext;
struct LevelData;

/// Loads a Lines level's look, templates and board, places its picture and camera, and builds its arrows.
class LinesInitState : public Service,
                       public ILinesState,
                       public IPayloadedState<LinesLevelPayload>,
                       public IUpdatable {
public:
    void Enter(LinesLevelPayload payload) override;
    void Exit() override {}
    void Update() override;

    /// Fills the context from the level; false, having gone back to the menu, when the board is missing or broken.
    bool InitGameData(FatArrowsContext& context, const Ref<LevelData>& level);
    void InitArrowEntities(FatArrowsContext& context);
    /// Measures the grounds under the bars, and the offers' band below the top ones, that the view's clear part lies
    /// between, with the farthest a pinch draws out to, which shows the whole board between them; whether they moved
    /// since they were last measured, as when an offer's icon comes during play.
    static bool MeasureGrounds(FatArrowsContext& context, const SceneObjectContainer& scene);
    /// The same, and the widest view and the rects that bound the camera, measured anew between them.
    static bool MeasureRoom(FatArrowsContext& context, const SceneObjectContainer& scene);
    /// The view that play frames the board on between the grounds as they stand: whole where its cells can be touched
    /// so, else cut where the most arrows still to play show.
    static FatArrowsCameraUtils::OpeningView FrameBoard(const FatArrowsContext& context,
                                                        const SceneObjectContainer& scene);

private:
    Promise<> Load(Ref<FatArrowsContext> context);
    void PlaceCamera(FatArrowsContext& context);

    AssetProvider& _assets = Inject();
    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    GameStateMachine& _game = Inject();
    LinesGameState& _linesGame = Inject();
    LinesStateMachine& _machine = Inject();

    LinesLevelPayload _payload;
};

}  // namespace Code
