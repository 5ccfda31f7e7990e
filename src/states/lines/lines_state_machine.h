#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the phases of a Lines level: loading, the camera's move in, play, win and loss.
struct ILinesState {};

class LinesStateMachine : public StateMachine<ILinesState> {};

}  // namespace Code
