/*
 * Pending actions sit in one list behind a lock, and a behaviour on a persistent node empties it
 * at each update.
 */
#include "foundation/threading/main_thread_queue.h"

#include <mutex>

#include "engine/scene/behaviour.h"

namespace Code::MainThreadQueue {
namespace {

std::mutex PendingLock;
Static<List<Action<>>> PendingActions;

List<Action<>> TakePendingActions() {
    const std::lock_guard lock(PendingLock);
    // Swapping the list out frees the lock before the actions run, so an action may queue another
    // without a deadlock; that one waits for the next update.
    return std::exchange(*PendingActions, {});
}

class Runner : public Behaviour {
    void Update() override {
        for (const Action<>& action : TakePendingActions()) Guarded(action);
    }
};

Static<Handle<Runner>> Instance;

}  // namespace

void Initialize() {
    if (IsActive()) return;
    Node& node = Node::Create("AdsMainThreadQueue");
    node.Persistent = true;
    *Instance = node.Add<Runner>();
}

bool IsActive() {
    return static_cast<bool>(*Instance);
}

void ExecuteInUpdate(Action<> action) {
    const std::lock_guard lock(PendingLock);
    PendingActions->Add(std::move(action));
}

void ExecuteInUpdate(const Owner& owner, Action<> action) {
    ExecuteInUpdate([owner, action = std::move(action)] {
        // The owner is checked when the action runs, not when it is queued.
        if (owner.IsAlive()) action();
    });
}

}  // namespace Code::MainThreadQueue
