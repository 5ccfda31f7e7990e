#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the phases of an arrow level: start, play, zoom, settings, bank, win and loss.
struct IMergeState {};

/// Runs while an arrow level is on screen, and is idle between levels.
class MergeStateMachine : public StateMachine<IMergeState> {};

}  // namespace Code
