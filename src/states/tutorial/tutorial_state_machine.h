#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

struct ITutorialState {};

/// For tutorials that need states of their own. The scripted ones do not.
class TutorialStateMachine : public StateMachine<ITutorialState> {};

}  // namespace Code
