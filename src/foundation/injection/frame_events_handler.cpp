/*
 * Sorts each registered object into one list per interface it implements, then calls a whole list
 * when the engine reaches that phase of the frame or the window's focus changes. Lists keep the
 * order of registration. Members are held by handle beside a plain interface pointer, so the
 * handle has to be tested before the pointer is used.
 */
#include "foundation/injection/frame_events_handler.h"

#include "engine/scene/loop.h"

namespace Code {

template <class Interface>
void FrameEventsHandler::Enlist(List<Member<Interface>>& members, Object& instance) {
    if (auto* calls = dynamic_cast<Interface*>(&instance)) members.Add({instance, calls});
}

template <class Interface>
void FrameEventsHandler::Walk(List<Member<Interface>>& members, void (Interface::*call)()) {
    members.RemoveAll([](const Member<Interface>& member) { return !member.Instance; });
    // By index, so that a service built during the walk is reached in the same one.
    for (int i = 0; i < members.Count(); ++i) {
        // Checked again although the dead were just removed, since an earlier call in this walk
        // may have destroyed this member.
        if (members[i].Instance) (members[i].Calls->*call)();
    }
}

FrameEventsHandler& FrameEventsHandler::Create() {
    Node& node = Node::Create("[container] FrameEventsListener");
    node.Persistent = true;
    return node.Add<FrameEventsHandler>();
}

void FrameEventsHandler::TryRegisterInstance(Object& instance) {
    Enlist(_fixTickables, instance);
    Enlist(_tickables, instance);
    Enlist(_lateTickables, instance);
    Enlist(_pausables, instance);
}

void FrameEventsHandler::Awake() {
    Loop::OnFocusChanged().Connect(this, &FrameEventsHandler::OnFocusChanged);
}

void FrameEventsHandler::FixedUpdate() {
    Walk(_fixTickables, &IFixedTickable::FixedTick);
}

void FrameEventsHandler::Update() {
    Walk(_tickables, &ITickable::Tick);
}

void FrameEventsHandler::LateUpdate() {
    Walk(_lateTickables, &ILateTickable::LateTick);
}

void FrameEventsHandler::OnFocusChanged(bool focused) {
    // Reversing a copy leaves the stored order alone: with A, B, C enlisted, C is called first
    // each time.
    List<Member<IPausable>> lastFirst = _pausables;
    lastFirst.Reverse();
    Walk(lastFirst, focused ? &IPausable::Unpause : &IPausable::Pause);
}

}  // namespace Code
