#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class AudioController;
class GameVariables;
class InterstitialAdsController;
class LevelBgImage;
class LevelCompleteListener;
class LevelContext;
class LevelImageContext;
class LevelInitializer;
class LevelStartController;
class SceneObjectContainer;
struct LevelStartData;

/// A stage of a story is won. Slides on to the next one, or hands the last to the win screen.
class StoryNextState : public Service, public IMergeState, public IPayloadedState<bool> {
public:
    void Enter(bool fast) override;
    void Exit() override { _visit.End(); }

private:
    void CompleteStage();
    Ref<LevelStartData> NextStage() const;
    Promise<> SlideTo(Ref<LevelStartData> stage);
    Promise<> ZoomOut();
    void HandOverPicture();
    void OnLevelStart();

    MergeStateMachine& _machine = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    GameVariables& _variables = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelCompleteListener& _completion = Inject();
    LevelInitializer& _levelInitializer = Inject();
    LevelStartController& _levelStart = Inject();
    InterstitialAdsController& _interstitials = Inject();
    AudioController& _audio = Inject();

    /// The picture of the stage just won, which stays until the next stage is on screen.
    Handle<LevelBgImage> _prevBgImage;
    Lifetime _visit;
};

}  // namespace Code
