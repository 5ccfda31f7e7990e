#pragma once

#include "foundation/states/state_factory.h"

namespace Code {

/// One current state and one step of history. A state may move or dispose its machine from inside its own Enter(),
/// Update() or Exit(). The container ticks every machine.
class StateMachineBase : public Service,
                         public IUpdatable,
                         public IFixedUpdatable,
                         public IDisposable,
                         public ITickable,
                         public IFixedTickable {
public:
    /// The current state's Injection::KeyOf(); null when there is none.
    const std::type_info* ActiveStateType() const;
    /// The current state's class name; empty when there is none.
    std::string ActiveStateName() const;
    /// The class name, and after a colon the part of it on the screen for a state that shows one of several, as
    /// "MyWorksState:Daily": two parts of one state can hold very different amounts.
    std::string ActiveScreenName() const;
    /// The state only has to be forward-declared.
    template <class State>
    bool IsIn() const {
        return ActiveStateType() && *ActiveStateType() == Injection::KeyOf<State>();
    }

    /// Of the machines that are in a state, the one started last; for tools that report where the game is.
    static Handle<StateMachineBase> Innermost();

    /// Enters the previous state again, with the payload it had. False when there is none.
    bool Back();

    void Update() override;
    void FixedUpdate() override;
    /// Leaves the current state and forgets the history. The machine can be entered again.
    void Dispose() override;
    void Tick() override { Update(); }
    void FixedTick() override { FixedUpdate(); }

protected:
    /// Before the old state's Exit(), as the new one is about to be entered.
    virtual void StateChanging(const std::type_info& /*newStateType*/) {}
    /// After the old state's Exit() and before the new one's Enter().
    virtual void StateChanged(const std::type_info* /*oldStateType*/, const std::type_info& /*newStateType*/) {}

    void ExitCurrent();
    /// `reenter` is what Back() will do to return to this state.
    void MakeCurrent(const std::type_info& type, const Ref<IExitable>& state, const Action<>& reenter);

    IStateFactory& _stateFactory = Inject();

private:
    struct StateInfo;

    Ref<StateInfo> _currentStateInfo;
    Ref<StateInfo> _lastStateInfo;
};

/// `class GameStateMachine : public StateMachine<IGameState> {};`, registered like any service.
template <class BaseState>
class StateMachine : public StateMachineBase {
public:
    template <std::derived_from<BaseState> State>
    State& Enter() {
        State& state = ChangeTo<State>([this] { Enter<State>(); });
        state.Enter();
        return state;
    }

    template <std::derived_from<BaseState> State, class Payload>
    State& Enter(Payload payload) {
        State& state = ChangeTo<State>([this, payload] { Enter<State>(payload); });
        state.Enter(std::move(payload));
        return state;
    }

private:
    template <class State>
    State& ChangeTo(const Action<>& reenter) {
        StateChanging(Injection::KeyOf<State>());
        ExitCurrent();
        const Ref<State> state = _stateFactory.GetState<State>();
        // A state that could not be built ends the change with an error that reaches the caller; nothing is entered.
        if (!state)
            throw std::logic_error("[states] " + FullTypeName(Injection::KeyOf<State>()) + " could not be built");
        State& entered = *state;
        MakeCurrent(Injection::KeyOf<State>(), state, reenter);
        return entered;
    }
};

}  // namespace Code
