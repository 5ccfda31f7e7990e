/*
 * Names the four magnet sides, with None for no side.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(MagnetSide, None, Up, Down, Left, Right);

}  // namespace Code
