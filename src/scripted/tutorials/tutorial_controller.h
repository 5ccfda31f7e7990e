#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ArmedStep;
class ConfigsProvider;
class GameAssets;
class PlayerDataController;
class SceneObjectContainer;
class ScriptableEventsFactory;
struct IScriptableActionData;
struct TutorialStep;

/// Plays the tutorial steps that are due, one at a time. Nothing is saved while a step plays, so one that is cut short
/// starts again from the same record, and what it grants is granted once.
class TutorialController : public Service {
public:
    /// Arms every step that is neither completed nor disabled.
    void Initialize();
    /// While this is true, popups, the back key, the board's camera and the level's end hold back.
    bool HasActiveSteps() const { return _currentStep || !_tutorialStepsQueue.IsEmpty() || _playingCustomStep; }
    /// A step is playing, and the overlay is its own: single actions played meanwhile leave its taps to it.
    bool PlaysStep() const { return static_cast<bool>(_currentStep); }
    /// A step, or a run of single actions, has ended and the overlay is closed: what a step may have held back for its
    /// own use is to show again.
    Event<> OnOverlayClosed;

    /// Between these two, single actions can be played outside any step.
    void StartCustomActions();
    Promise<> PlayAction(Ref<IScriptableActionData> action);
    void EndCustomActions();

    void SkipCurrentStep();
    void Dispose();

    /// The step has not played yet and the next firing of its triggers would play it, as a lesson does that the level
    /// being opened is to give.
    bool IsDue(const std::string& id) const;

    /// The lesson that a tutorial level plays as it is entered, done or not: the step that asks for that level by name.
    /// None where the level has no lesson of its own.
    Ref<TutorialStep> LessonOf(const std::string& levelId) const;

private:
    void EnqueueTutorialStep(const std::string& id);
    void TryStartNextStep();
    Promise<> PlayTutorialStep(Ref<ArmedStep> step);
    void TutorialStepCompleted(const std::string& id);
    void OpenOverlay();
    void CloseOverlay();
    void RaiseTopPanel(bool isRaised);

    GameAssets& _gameAssets = Inject();
    PlayerDataController& _playerDataController = Inject();
    ScriptableEventsFactory& _scriptableEventsFactory = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configsProvider = Inject();

    Dictionary<std::string, Ref<ArmedStep>> _initializedSteps;
    List<Ref<ArmedStep>> _tutorialStepsQueue;
    Ref<ArmedStep> _currentStep;
    bool _playingCustomStep = false;
};

}  // namespace Code
