/*
 * Turns the engine one frame at a time and keeps the loop's flags and events in one resettable
 * static. Frame() calls its stages in a fixed order, and what is retired along the way is freed at
 * its end. RequestQuit() only sets a flag, which whoever turns the loop must ask for before
 * calling Shutdown().
 */
#include "engine/scene/loop.h"

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Engine::Loop {
namespace {

struct LoopState {
    float FixedTimeOwed = 0;
    bool Focused = true;
    bool QuitRequested = false;
    bool Hurried = false;
    Event<bool> FocusChanged;
    Event<> Quitting;
    Event<> Quit;
};

Static<LoopState> State;

// Time short of a whole step carries over, so a frame may run no step or several. With a step of
// 0.02 and frames of 0.0167, the first runs none, and the second owes 0.0333, runs one and keeps
// 0.0133.
void RunFixedSteps() {
    State->FixedTimeOwed += Time::DeltaTime();
    for (; State->FixedTimeOwed >= Time::FixedDeltaTime; State->FixedTimeOwed -= Time::FixedDeltaTime) {
        Behaviour::FixedUpdateAll();
    }
}

}  // namespace

void Frame(float seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Behaviour::StartAll();
    Guarded(EventSystem::Update);
    RunFixedSteps();
    Behaviour::UpdateAll();
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    Time::ResolveWaits();
    Behaviour::LateUpdateAll();
    Guarded(Canvas::UpdateAll);
    Guarded(Promises::ReportUnhandledRejections);
    Object::FreeRetired();
}

void Run(float seconds) {
    // Part of a frame counts as a whole one, so 0.02 seconds run two. The small subtraction keeps
    // a rounding error from adding a frame to an exact multiple.
    for (int frames = CeilToInt(seconds / FrameSeconds - 1e-3f); frames > 0; --frames) Frame();
}

bool HasFocus() {
    return State->Focused;
}

void SetFocus(bool focused) {
    if (std::exchange(State->Focused, focused) != focused) Guarded([=] { State->FocusChanged.Raise(focused); });
}

Event<bool>& OnFocusChanged() {
    return State->FocusChanged;
}

void SetHurried(bool hurried) {
    State->Hurried = hurried;
}

bool IsHurried() {
    return State->Hurried;
}

void RequestQuit() {
    State->QuitRequested = true;
}

bool IsQuitRequested() {
    return State->QuitRequested;
}

Event<>& OnQuitting() {
    return State->Quitting;
}

Event<>& OnQuit() {
    return State->Quit;
}

void Shutdown() {
    Guarded([] { State->Quitting.Raise(); });
    Guarded([] { State->Quit.Raise(); });
    // The scene goes first, while the services on the persistent nodes can still answer it.
    for (const bool persistentToo : {false, true}) {
        // Walks a copy, as Destroy() takes each node out of the world's own list.
        for (Node* node : List(Node::World().Children())) {
            if (persistentToo || !node->Persistent) node->Destroy();
        }
    }
    while (Node::World().ChildCount() > 0) Node::World().Child(0).Destroy();
    Node::World().Destroy();
    ResetStatics();
}

}  // namespace Engine::Loop
