#pragma once

#include "foundation/injection/scene_object_container.h"
#include "scripted/actions_tick_controller.h"
#include "scripted/scriptable_action.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "scripted/tutorials/tutorial_view.h"

namespace Code {

/// Base of the records whose actions a step reports to analytics.
struct LoggedActionData : IScriptableActionData {
    bool LogEvent() const override { return true; }
};

/// An action that needs the scene, and has nothing to release.
template <class T>
class TutorialAction : public ScriptableAction<T> {
protected:
    void Dispose() override {}
    Handle<TutorialView> Overlay() const { return _scene.TryGetObject<TutorialView>(); }

    SceneObjectContainer& _scene = Inject();
};

/// An action that waits for the player, perhaps with the hand pointing the way.
template <class T>
class WaitingAction : public TutorialAction<T>, public IActionTick {
protected:
    /// Starts the wait, or calls `Finish` when there is nothing to wait for.
    virtual void Begin() = 0;
    /// Each frame of the wait.
    virtual void Follow() {}
    virtual void CleanUp() {}

    void Finish() {
        if (!_promise) return;
        _run.End();
        _ticks.Remove(*this);
        _hand.ClearHandViews(Hand());
        CleanUp();
        std::exchange(_promise, {}).Resolve();
    }
    /// Lets what the player's tap set off happen before the step goes on.
    void FinishNextTick() { _isDone = true; }
    Handle<TutorialHandView> Hand() const { return this->Overlay() ? this->Overlay()->TutorialHandView : nullptr; }

    TutorialHandAnimator& _hand = Inject();
    /// Owns the handlers of one wait.
    Lifetime _run;

private:
    Promise<> Execute() final {
        if (!this->Overlay()) return Promise<>::Resolved();
        // A wait before it may have let touches through for the step's closing.
        this->Overlay()->SetActiveRaycaster(true);
        // Now that it waits on the player, the board leaves a closed note's room, in the frame in which the wait may
        // make room of its own, so that it heads straight there.
        this->Overlay()->ReturnHeldRoom();
        const Promise<> promise = _promise = Promise<>::Pending();
        _isDone = false;
        _run.Renew();
        _ticks.Add(*this);
        Begin();
        return promise;
    }
    void Dispose() final { Finish(); }
    void Tick() final {
        if (_promise) _isDone ? Finish() : Follow();
    }

    ActionsTickController& _ticks = Inject();
    Promise<> _promise;
    bool _isDone = false;
};

}  // namespace Code
