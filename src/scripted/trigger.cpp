/*
 * Shares one subscription to the game's source among all listeners: the first to come opens it and
 * the last to leave closes it.
 */
#include "scripted/trigger.h"

namespace Code {

void ITrigger::Initialize(const Owner& listener, Action<> onTriggered) {
    _listeners.Add({listener, _triggered.Connect(listener, std::move(onTriggered))});
    if (_initialized) return;
    // The listener is connected by now, so it also hears an event raised while subscribing.
    Initialize();
    _initialized = true;
}

void ITrigger::InternalDispose(const Owner& listener) {
    const int index = _listeners.FindIndex([&](const Listener& listed) { return listed.Owner == listener; });
    if (index < 0) return;
    _listeners.RemoveAt(index).Callback.Disconnect();
    // While others still listen, the source stays subscribed.
    if (!_listeners.IsEmpty()) return;
    Dispose();
    _initialized = false;
}

void ITrigger::Invoke() const {
    _triggered.Raise();
}

}  // namespace Code
