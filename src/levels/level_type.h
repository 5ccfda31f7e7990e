#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(LevelType, Main, Secret, Calendar, Story, Collections, CommonEvent, BookEvent, TravelEvent, CommonKeysEvent,
           COUNT);

/// Configs also use it as a mask, in which 3 stands for both.
NAMED_ENUM(LevelGameplayType, Regular = 1, TimerMode = 2);

}  // namespace Code
