#pragma once

#include "engine/core/enum.h"

namespace Code {

/// `Length` is the number of real directions; `None` marks a cell without an arrow's head or tail.
NAMED_ENUM(ArrowDirection, Up, Down, Left, Right, Length, None);

}  // namespace Code
