/*
 * Lists the colour states; a value-initialised one is Padding, the first.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class ColorState { Padding, Empty, Hidden, Found, Unlocked, Completed };

}  // namespace Code
