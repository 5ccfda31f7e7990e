#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the top-level states: loading, initialisation, session start, menu, arrow level and Lines level.
struct IGameState {};

class GameStateMachine : public StateMachine<IGameState> {
public:
    /// While the state before it exits, whether the machine is on its way into that state: a screen of the menu that
    /// goes as the menu is entered again stays in sight until the next one stands beneath it.
    template <class State>
    bool IsEntering() const {
        return _entering && *_entering == Injection::KeyOf<State>();
    }
    /// Whether an arrow or a Lines level is loading or running, or the machine is on its way into one.
    bool IsInLevel() const;

private:
    /// A level is put together over a few frames as its pieces load: the screen it is entered from stays on show
    /// until it stands whole.
    void StateChanging(const std::type_info& newStateType) override;
    void StateChanged(const std::type_info* /*oldStateType*/, const std::type_info& /*newStateType*/) override {
        _entering = nullptr;
    }

    const std::type_info* _entering = nullptr;
};

}  // namespace Code
