#pragma once

#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// Whether a session starts in the level that was left unfinished.
struct ContinueConfig {
    bool UseOnlyContinueButton = false;  ///< the win screen offers nothing but "continue"
    bool Enabled = false;
    Ref<IConditionData> Amount;

    RECORD(UseOnlyContinueButton, Enabled, Amount);
};

}  // namespace Code
