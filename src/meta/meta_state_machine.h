#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// A tab of the menu, or the main window of a timed event.
struct IMetaState {
    virtual ~IMetaState() = default;
};

/// Shows one screen of the menu at a time, and is empty outside the menu.
class MetaStateMachine : public StateMachine<IMetaState> {
public:
    /// Whether the screen shown now took over from another that stood in view, rather than opening the menu.
    bool TookOverAScreen() const { return _tookOver; }

private:
    void StateChanged(const std::type_info* oldStateType, const std::type_info& /*newStateType*/) override {
        _tookOver = oldStateType != nullptr;
    }

    bool _tookOver = false;
};

}  // namespace Code
