#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(LevelType, Main, Secret, Calendar, Story, Collections, CommonEvent, BookEvent, TravelEvent, CommonKeysEvent,
           COUNT);

}  // namespace Code
