/*
 * Waits for one tutorial step's triggers, checks its conditions whenever one fires, and reports
 * once when they hold; the actions run later, when the owner calls Execute. Initialize comes
 * first, as without its callback no firing counts. SkipSteps and Execute share the running action
 * and the skip flag.
 */
#include "scripted/tutorials/armed_step.h"

#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

void ArmedStep::Initialize(Action<> invoked) {
    _invoked = std::move(invoked);
    // A note that a tap under "Tap to continue" closes, before the step takes it away or says something else, is
    // told so, so that it keeps room for the prompt from the start rather than move when the prompt comes.
    const List<Ref<IScriptableActionData>>& actions = _step->Actions;
    for (int i = 0; i < actions.Count(); ++i) {
        if (!actions[i] || !actions[i]->ChangesNote()) continue;
        bool prompted = false;
        // For note, prompt, note, the first is told true and the last false; an empty entry also
        // ends the look ahead.
        for (int next = i + 1; next < actions.Count() && actions[next] && !actions[next]->ChangesNote(); ++next) {
            if (actions[next]->AsksToContinue()) {
                prompted = true;
                break;
            }
        }
        actions[i]->KeepRoomForPrompt(prompted);
    }
    for (const auto& condition : _step->Conditions) _conditionInvokers.Add(_factory.Create(condition));
    for (const auto& trigger : _step->Triggers) {
        _triggerInvokers.Add(_factory.Create(trigger))->Initialize(this, [this] { TriggerInvoked(); });
    }
}

bool ArmedStep::IsDue() {
    return _invoked && ScriptableEventsExtensions::CheckConditions(_conditionInvokers);
}

void ArmedStep::TriggerInvoked() {
    if (!_invoked || !ScriptableEventsExtensions::CheckConditions(_conditionInvokers)) return;
    // The triggers go and the callback is emptied before it runs, so a trigger that fires during
    // the call can't start the step again.
    LeaveTriggers();
    std::exchange(_invoked, {})();
}

void ArmedStep::LeaveTriggers() {
    for (const Ref<ITrigger>& trigger : std::exchange(_triggerInvokers, {})) trigger->InternalDispose(this);
}

Promise<> ArmedStep::Execute() {
    int stepNumber = 0;
    for (const Ref<IScriptableActionData>& record : List(_step->Actions)) {
        if (!record) continue;
        try {
            // If the second of three actions fails, the third still goes through Play as number 2,
            // where it is reported at most once and not run.
            co_await Play(record, stepNumber++);
        } catch (const std::exception& error) {
            Log::Error(Format("[Tutor] {0} failed: {1}", Id(), error.what()));
            SkipSteps();
        }
    }
    _currentAction = nullptr;
    _skip = false;
}

Promise<> ArmedStep::Play(Ref<IScriptableActionData> record, int stepNumber) {
    const IScriptableActionData& data = *record;
    const auto report = [&] {
        if (data.LogEvent()) ShellEvents::SendTutorialStep(stepNumber, SimpleTypeName(typeid(data)), _step->name);
    };
    report();
    if (_skip) co_return;
    _currentAction = _factory.Create(record);
    co_await _currentAction->Execute();
    report();
}

void ArmedStep::SkipSteps() {
    // The flag is set first, so that if disposing lets Execute go on at once, the next Play
    // already sees it.
    _skip = true;
    if (const auto action = std::exchange(_currentAction, nullptr)) action->Dispose();
}

void ArmedStep::Dispose() {
    _invoked = {};
    LeaveTriggers();
    _conditionInvokers.Clear();
}

}  // namespace Code
