#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// A modal window over a tab. It closes itself by disposing its machine, and resolves its opener's promise.
struct IPopupState {
    virtual ~IPopupState() = default;
};

/// Empty except while a popup is open.
class PopupStateMachine : public StateMachine<IPopupState> {
public:
    bool IsOpen() const { return ActiveStateType() != nullptr; }
};

}  // namespace Code
