/*
 * Numbers the boosters from 0, so that a type can serve as a list index.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

// Real boosters go before BOOSTER_COUNT, which thereby equals their number, now 7. BoostersConfig
// indexes its data by these values, so reordering them would pair boosters with the wrong entries.
NAMED_ENUM(BoosterType, Hint, Hammer, Magnet, Bomb, GlobalHint, LifeDefense, Freeze, BOOSTER_COUNT, BOOSTER_TYPE_ERROR);

inline constexpr int BoosterCount = static_cast<int>(BoosterType::BOOSTER_COUNT);

}  // namespace Code
