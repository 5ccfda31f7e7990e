/*
 * Tracks the current and the previous state of a machine and passes frame calls to the current
 * one. Each entry gets a StateInfo of its own, which MakeCurrent installs while the one before
 * becomes the target of Back(). A machine is in Running from its first state until Dispose().
 */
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
    // Looked up once for the entry, as the machine asks for them every frame.
    IUpdatable* Updatable = nullptr;
    IFixedUpdatable* FixedUpdatable = nullptr;

    template <class Interface>
    Interface* RunningAs(Interface* StateInfo::* cast) const {
        // An exited state gets no more frame calls, even while it is still the current entry.
        return Exited ? nullptr : this->*cast;
    }
};

const std::type_info* StateMachineBase::ActiveStateType() const {
    return _currentStateInfo ? _currentStateInfo->StateType : nullptr;
}

std::string StateMachineBase::ActiveStateName() const {
    return _currentStateInfo ? SimpleTypeName(*_currentStateInfo->StateType) : "";
}

std::string StateMachineBase::ActiveScreenName() const {
    std::string name = ActiveStateName();
    const auto* segmented =
        _currentStateInfo ? dynamic_cast<const ISegmentedState*>(_currentStateInfo->State.Get()) : nullptr;
    // A state named "Shop" that shows "Offers" gives "Shop:Offers".
    const std::string segment = segmented ? segmented->ShownSegment() : "";
    return segment.empty() ? name : name + ":" + segment;
}

Handle<StateMachineBase> StateMachineBase::Innermost() {
    // With no machine running the index is -1, and the handle comes back empty.
    return Running->GetOr(Running->Count() - 1);
}

bool StateMachineBase::Back() {
    // This reference keeps the entry, and the action being run, alive when MakeCurrent replaces
    // _lastStateInfo.
    const Ref<StateInfo> previous = _lastStateInfo;
    if (!previous) return false;
    previous->Reenter();
    return true;
}

void StateMachineBase::Update() {
    if (!_currentStateInfo) return;
    if (auto* state = _currentStateInfo->RunningAs(&StateInfo::Updatable)) state->Update();
}

void StateMachineBase::FixedUpdate() {
    if (!_currentStateInfo) return;
    if (auto* state = _currentStateInfo->RunningAs(&StateInfo::FixedUpdatable)) state->FixedUpdate();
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
        // Marked before the call, so an Exit() that leads back here does not exit the same state
        // twice.
        _currentStateInfo->Exited = true;
        _currentStateInfo->State->Exit();
    }
}

void StateMachineBase::MakeCurrent(const std::type_info& type, const Ref<IExitable>& state, const Action<>& reenter) {
    // Raised before the swap, so listeners still find the old state active; on the first entry the
    // old type is null.
    StateChanged(ActiveStateType(), type);
    if (!_currentStateInfo) Running->Add(this);
    const auto entry = New<StateInfo>(&type, state, reenter);
    entry->Updatable = dynamic_cast<IUpdatable*>(state.Get());
    entry->FixedUpdatable = dynamic_cast<IFixedUpdatable*>(state.Get());
    _lastStateInfo = std::exchange(_currentStateInfo, entry);
}

}  // namespace Code
