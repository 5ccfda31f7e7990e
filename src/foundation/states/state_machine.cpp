#include "foundation/states/state_machine.h"

namespace Code {
namespace {

/// The machines that are in a state, in the order in which they were started.
Static<List<Handle<StateMachineBase>>> Running;

}  // namespace

/// One entry into a state.
struct StateMachineBase::StateInfo {
    const std::type_info* StateType;
    Ref<IExitable> State;
    Action<> Reenter;
    bool Exited = false;

    template <class Interface>
    Interface* RunningAs() const {
        return Exited ? nullptr : dynamic_cast<Interface*>(State.Get());
    }
};

const std::type_info* StateMachineBase::ActiveStateType() const {
    return _currentStateInfo ? _currentStateInfo->StateType : nullptr;
}

std::string StateMachineBase::ActiveStateName() const {
    return _currentStateInfo ? SimpleTypeName(*_currentStateInfo->StateType) : "";
}

Handle<StateMachineBase> StateMachineBase::Innermost() {
    return Running->GetOr(Running->Count() - 1);
}

bool StateMachineBase::Back() {
    const Ref<StateInfo> previous = _lastStateInfo;
    if (!previous) return false;
    previous->Reenter();
    return true;
}

void StateMachineBase::Update() {
    if (!_currentStateInfo) return;
    if (auto* state = _currentStateInfo->RunningAs<IUpdatable>()) state->Update();
}

void StateMachineBase::FixedUpdate() {
    if (!_currentStateInfo) return;
    if (auto* state = _currentStateInfo->RunningAs<IFixedUpdatable>()) state->FixedUpdate();
}

void StateMachineBase::Dispose() {
    ExitCurrent();
    _currentStateInfo = nullptr;
    _lastStateInfo = nullptr;
    Running->Remove(this);
}

void StateMachineBase::ExitCurrent() {
    // An Exit() that moves the machine leaves yet another state to exit.
    while (_currentStateInfo && !_currentStateInfo->Exited) {
        _currentStateInfo->Exited = true;
        _currentStateInfo->State->Exit();
    }
}

void StateMachineBase::MakeCurrent(const std::type_info& type, const Ref<IExitable>& state, const Action<>& reenter) {
    StateChanged(ActiveStateType(), type);
    if (!_currentStateInfo) Running->Add(this);
    _lastStateInfo = std::exchange(_currentStateInfo, New<StateInfo>(&type, state, reenter));
}

}  // namespace Code
