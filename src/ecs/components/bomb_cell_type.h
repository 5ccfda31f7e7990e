/*
 * Tells plain bomb cells from pumpkin ones, which explode with their own particle.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(BombCellType, Default, Pumpkin);

}  // namespace Code
