#pragma once

#include <optional>

#include "content/configs/booster_type.h"
#include "states/level/merge_state_machine.h"

namespace Code {

class AudioController;
class BoostersController;
class ConfigsProvider;
class ExitViewMediator;
class GameplayState;
class LevelContext;
class LevelImageContext;
class LevelInitializer;
class LevelUtilsProvider;
class MotivationController;
class PlayerDataController;
class PopupShower;
class SceneObjectContainer;
class TutorialController;
struct LevelStartData;

/// Opens a level: perhaps a word of encouragement, then the camera's zoom onto the board. The board waits for the
/// zoom, but the way out, by its button or the back key, answers from the first frame, and a booster's button as well:
/// the word gives way, and the booster is taken up as play begins.
class GameplayStartState : public Service, public IMergeState, public IPayloadedState<Ref<LevelStartData>> {
public:
    void Enter(Ref<LevelStartData> payload) override;
    void Exit() override;

private:
    void PrepareBars();
    void OnExitClick();
    void OnBoosterClick(BoosterType type);
    Promise<> StartZoom(bool needPauseBefore);
    /// A tutorial level not yet won, with no lesson running, whose opening may lead to its lesson's hand.
    bool LessonMayFollow();
    void VeilBoard(bool veiled, float seconds = 0);
    bool NeedsTutorialFocus();
    Promise<> PlayTutorialFocus();

    MergeStateMachine& _machine = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelInitializer& _levelInitializer = Inject();
    LevelUtilsProvider& _levels = Inject();
    MotivationController& _motivation = Inject();
    TutorialController& _tutorial = Inject();
    PlayerDataController& _playerData = Inject();
    AudioController& _audio = Inject();
    PopupShower& _popups = Inject();
    ConfigsProvider& _configs = Inject();
    GameplayState& _gameplay = Inject();
    ExitViewMediator& _backKey = Inject();
    BoostersController& _boosters = Inject();

    Lifetime _visit;
    /// The player took the way out before the board was reached: the zoom then leads nowhere.
    bool _isLeaving = false;
    /// The way out was taken where it asks first: the question comes as the board is reached.
    bool _isExitAsked = false;
    /// The booster last tapped before the board was reached, to be used once it is.
    std::optional<BoosterType> _askedBooster;
};

}  // namespace Code
