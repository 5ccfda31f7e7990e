#pragma once

#include "meta/popup_state_machine.h"

namespace Code {

/// Shows the fortune wheel.
// UNFINISHED: the wheel's window
class WheelState : public Service, public IPopupState, public IPayloadedState<Promise<>> {
public:
    void Enter(Promise<> closed) override { closed.Resolve(); }
    void Exit() override {}
};

}  // namespace Code
