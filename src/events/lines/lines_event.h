#pragma once

#include "events/game_event.h"

namespace Code {

/// Stages of Lines levels.
// UNFINISHED: the event itself
class LinesEvent : public IGameEvent {};

}  // namespace Code
