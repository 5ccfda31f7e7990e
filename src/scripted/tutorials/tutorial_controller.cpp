/*
 * Arms the tutorial steps still to be played, queues each one as it reports itself due, and plays
 * them one after another. A new entry in the queue and the end of a step both lead to
 * TryStartNextStep, which starts nothing while a step is current. A step plays between
 * OpenOverlay, which saves and then turns saving off, and CloseOverlay, which turns it on again;
 * runs of custom actions share that pair.
 */
#include "scripted/tutorials/tutorial_controller.h"

#include "content/assets/game_assets.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/current_level.h"
#include "scripted/conditions/tutorial_conditions.h"
#include "scripted/scriptable_events_factory.h"
#include "scripted/tutorials/armed_step.h"
#include "scripted/tutorials/tutorial_view.h"
#include "sdks/analytics/shell_events.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"

namespace Code {

REGISTER_SERVICE(TutorialController);

namespace {

bool GivesWay(const TutorialStep& step) {
    return std::ranges::any_of(step.Conditions, [](const Ref<IConditionData>& condition) {
        return dynamic_cast<const Scripted::NoTutorialActive*>(condition.Get()) != nullptr;
    });
}

}  // namespace

// A trigger calls its steps in the order they were armed, so the steps that give way to others come last.
void TutorialController::Initialize() {
    const List<std::string>& disabled = _configsProvider.DisabledTutorialsConfig->TutorialIds;
    for (const bool givingWay : {false, true}) {
        for (const Ref<TutorialStep>& step : _gameAssets.Tutorials.Values()) {
            const std::string id = step->id;
            // Ids armed before are passed over, so a second call neither replaces a step nor adds
            // its triggers twice.
            if (GivesWay(*step) != givingWay || _playerDataController.TutorialCompleted(id) ||
                _initializedSteps.ContainsKey(id) || disabled.Contains(id)) {
                continue;
            }
            const auto armed = New<ArmedStep>(step, _scriptableEventsFactory);
            _initializedSteps.Set(id, armed);
            armed->Initialize([this, id] { EnqueueTutorialStep(id); });
        }
    }
}

void TutorialController::EnqueueTutorialStep(const std::string& id) {
    if (_playerDataController.TutorialCompleted(id)) return;
    Log::Info(Format("[Tutor] enqueued {0}", id));
    _tutorialStepsQueue.Add(_initializedSteps.At(id));
    TryStartNextStep();
}

void TutorialController::TryStartNextStep() {
    if (!_currentStep && !_tutorialStepsQueue.IsEmpty()) PlayTutorialStep(_tutorialStepsQueue.RemoveFirst());
}

Promise<> TutorialController::PlayTutorialStep(Ref<ArmedStep> step) {
    _currentStep = step;
    // The step takes the overlay over from a custom run, and EndCustomActions then leaves it open
    // while the step plays.
    _playingCustomStep = false;
    OpenOverlay();
    RaiseTopPanel(false);

    // The step is held by value, which keeps it alive over the wait. A skipped or failed step
    // comes back here as a finished one does, and so is recorded as completed too.
    co_await step->Execute();

    CloseOverlay();
    RaiseTopPanel(true);
    TutorialStepCompleted(step->Id());
}

// The next step begins with a save, so this one has to be on record by then.
void TutorialController::TutorialStepCompleted(const std::string& id) {
    _currentStep = nullptr;
    _playerDataController.CompleteTutorial(id);
    // The exchange gives the flag's old value, so this is true only the first time the final
    // tutorial ends; the flag is set before TryStartNextStep, whose OpenOverlay saves.
    const bool endsStartTutorial = id == _configsProvider.DisabledTutorialsConfig->FinalTutorial &&
                                   !std::exchange(_playerDataController.Model().StartTutorialCompleted, true);
    TryStartNextStep();

    ShellEvents::SendTutorialComplete();
    if (endsStartTutorial) ShellEvents::SendTutorialCompleted();
}

void TutorialController::OpenOverlay() {
    _playerDataController.ForceSave();
    _playerDataController.ToggleSaving(false);
    if (const auto overlay = _scene.TryGetObject<TutorialView>()) overlay->Enable();
}

void TutorialController::CloseOverlay() {
    if (const auto overlay = _scene.TryGetObject<TutorialView>()) {
        overlay->Disable();
        overlay->HideTap();
        overlay->HideTextInstantly();
        overlay->HideMask();
    }
    OnOverlayClosed.Raise();
    _playerDataController.ToggleSaving(true);
}

void TutorialController::RaiseTopPanel(bool isRaised) {
    if (const auto panel = _scene.TryGetObject<InGameOverlayTopPanelView>()) panel->ToggleOverrideSorting(isRaised);
}

void TutorialController::StartCustomActions() {
    _playingCustomStep = true;
    OpenOverlay();
}

Promise<> TutorialController::PlayAction(Ref<IScriptableActionData> action) {
    // The action isn't kept here, so SkipCurrentStep does not reach it.
    return _scriptableEventsFactory.Create(action)->Execute();
}

void TutorialController::EndCustomActions() {
    _playingCustomStep = false;
    // A step that has started meanwhile has taken the overlay over.
    if (!_currentStep) CloseOverlay();
}

void TutorialController::SkipCurrentStep() {
    // The local reference holds the step should the skip end it at once and clear _currentStep.
    if (const Ref<ArmedStep> step = _currentStep) step->SkipSteps();
}

bool TutorialController::IsDue(const std::string& id) const {
    const Ref<ArmedStep> step = _initializedSteps.GetOr(id, nullptr);
    // Once due, a step has given up its callback, so one that is queued or playing no longer
    // counts.
    return step && !_playerDataController.TutorialCompleted(id) && step->IsDue();
}

Ref<TutorialStep> TutorialController::LessonOf(const std::string& levelId) const {
    // Looks through the whole set of tutorials, not just the armed ones, so a completed or
    // disabled lesson is found too; the first match wins.
    for (const Ref<TutorialStep>& step : _gameAssets.Tutorials.Values()) {
        const bool asksForLevel = std::ranges::any_of(step->Conditions, [&](const Ref<IConditionData>& condition) {
            const Ref<Scripted::CurrentLevel> level = condition.As<Scripted::CurrentLevel>();
            return level && level->Level == levelId;
        });
        if (asksForLevel) return step;
    }
    return nullptr;
}

void TutorialController::Dispose() {
    // The queue is emptied first, so that if the skip below ends the running step at once,
    // TryStartNextStep finds nothing to start.
    _tutorialStepsQueue.Clear();
    for (const Ref<ArmedStep>& step : _initializedSteps.Values()) step->Dispose();
    _initializedSteps.Clear();
    _playingCustomStep = false;
    SkipCurrentStep();
    _currentStep = nullptr;
}

}  // namespace Code
