#include "scripted/trigger.h"

namespace Code {

void ITrigger::Initialize(const Owner& listener, Action<> onTriggered) {
    _actions.Add({listener, std::move(onTriggered)});
    if (_initialized) return;
    Initialize();
    _initialized = true;
}

void ITrigger::InternalDispose(const Owner& listener) {
    const int index = _actions.FindIndex([&](const Listener& listed) { return listed.Owner == listener; });
    if (index < 0) return;
    _actions.RemoveAt(index);
    if (!_actions.IsEmpty()) return;
    Dispose();
    _initialized = false;
}

void ITrigger::Invoke() {
    for (const Listener& listener : List(_actions)) {
        if (listener.Owner.IsAlive()) listener.OnTriggered();
    }
}

}  // namespace Code
