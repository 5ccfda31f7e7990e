#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// A tab of the menu, or the main window of a timed event.
struct IMetaState {
    virtual ~IMetaState() = default;
};

/// Shows one screen of the menu at a time, and is empty outside the menu.
class MetaStateMachine : public StateMachine<IMetaState> {};

}  // namespace Code
