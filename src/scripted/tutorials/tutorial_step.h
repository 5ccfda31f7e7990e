#pragma once

#include "levels/data/data_model.h"
#include "scripted/condition.h"
#include "scripted/scriptable_action.h"
#include "scripted/trigger.h"

namespace Code {

/// A piece of a tutorial: when a trigger fires and all conditions hold, its actions play in order.
struct TutorialStep : DataModel {
    List<Ref<ITriggerData>> Triggers;
    List<Ref<IConditionData>> Conditions;
    List<Ref<IScriptableActionData>> Actions;

    DERIVED_RECORD(DataModel, Triggers, Conditions, Actions);
};

}  // namespace Code
