/*
 * Names the kinds of quest that `DailyQuestConfig::GetTerm` can describe.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(DailyQuestType, CompleteAnyLevels, CompleteTypeLevels, UnlockArrows, UseBooster, CompleteAnyEventLevels);

}  // namespace Code
