#pragma once

#include "scripted/scripted_record.h"

namespace Code {

/// Tells its listeners when something has happened in the game. All records of a kind share one trigger, which is
/// subscribed to its source for as long as anyone listens.
class ITrigger : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Single;

    void Initialize(const Owner& listener, Action<> onTriggered);
    /// Removes the first callback of that listener.
    void InternalDispose(const Owner& listener);

protected:
    /// Subscribes to the kind's source.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Calls the listeners in the order they came. One that comes during the call is called from the next call on; one
    /// that leaves during it, itself or another, is not called again, not even later in this call.
    void Invoke() const;

private:
    struct Listener {
        Engine::Owner Owner;
        EventBase::Connection Callback;
    };

    Event<> _triggered;
    /// In the order they came, to take a listener's first callback off.
    List<Listener> _listeners;
    bool _initialized = false;
};

struct ITriggerData : ScriptedRecord<ITriggerData, ITrigger> {};

template <class T>
using Trigger = ScriptedKind<T>;

}  // namespace Code
