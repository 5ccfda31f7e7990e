#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the menu's screens: its tabs, and the main windows of events.
struct IMetaState {};

class MetaStateMachine : public StateMachine<IMetaState> {};

}  // namespace Code
