#pragma once

#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// When the player's coins flag is set and reported to analytics.
struct SetCoinsFlagConfig {
    bool Enabled = false;
    List<Ref<IConditionData>> Conditions;

    RECORD(Enabled, Conditions);
};

}  // namespace Code
