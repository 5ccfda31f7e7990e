#pragma once

#include "scripted/tutorials/tutorial_step.h"

namespace Code {

class ScriptableEventsFactory;

/// A tutorial step at work: it listens to its triggers until its conditions hold, and later plays its actions.
class ArmedStep : public Object {
public:
    ArmedStep(Ref<TutorialStep> step, const ScriptableEventsFactory& factory) : _step(step), _factory(factory) {}

    const std::string& Id() const { return _step->id; }
    /// `invoked` is called once, when the step is due.
    void Initialize(Action<> invoked);
    /// Still waiting for its triggers, its conditions met as things stand: their next firing plays it.
    bool IsDue();
    /// Never rejects: an action that fails is logged, and the rest are skipped.
    Promise<> Execute();
    /// Ends the running action and passes over those that remain.
    void SkipSteps();
    void Dispose();

private:
    void TriggerInvoked();
    void LeaveTriggers();
    Promise<> Play(Ref<IScriptableActionData> record, int stepNumber);

    Ref<TutorialStep> _step;
    const ScriptableEventsFactory& _factory;
    List<Ref<ITrigger>> _triggerInvokers;
    List<Ref<ICondition>> _conditionInvokers;
    Action<> _invoked;
    Ref<IScriptableAction> _currentAction;
    bool _skip = false;
};

}  // namespace Code
