#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/injection/service.h"

namespace Code {

/// Passes the engine's frames and focus changes on to the container's objects, for as long as each lives.
/// An exception ends that one walk.
class FrameEventsHandler : public Behaviour {
public:
    /// On a node of its own that outlives the scenes.
    static FrameEventsHandler& Create();

    void TryRegisterInstance(Object& instance);

    Event<> Destroyed;

private:
    template <class Interface>
    struct Member {
        Handle<Object> Instance;
        Interface* Calls;
    };

    template <class Interface>
    static void Enlist(List<Member<Interface>>& members, Object& instance);
    template <class Interface>
    static void Walk(List<Member<Interface>>& members, void (Interface::*call)());

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Destroyed.Raise(); }
    void OnFocusChanged(bool focused);

    List<Member<IFixedTickable>> _fixTickables;
    List<Member<ITickable>> _tickables;
    List<Member<ILateTickable>> _lateTickables;
    List<Member<IPausable>> _pausables;
};

}  // namespace Code
