#pragma once

#include "meta/delayed_clear.h"
#include "meta/meta_state_machine.h"

namespace Code {

class BottomButtonsStateProvider;
class ExitViewMediator;
class PopupShower;
class SceneObjectContainer;
class TutorialController;
enum class BottomState;

/// What the menu's tabs share. A tab adds `IState` or `IPayloadedState`, starts its `Enter` with `EnterTab` and ends
/// its `Exit` with `ExitTab`. Sliding the views is `MetaGameState`'s job.
class TabState : public Service, public IMetaState {
protected:
    /// Finishes the last exit's clear, reports the tab if it has an id, presses its button and takes the back key.
    void EnterTab(BottomState button, std::string_view analyticsId = {});
    /// Runs `clearView` when the view has slid out, or at once when the whole menu is being left.
    void ExitTab(const Action<>& clearView = {});

    /// Offers to leave the game, unless something lies in front of the tab.
    virtual void OnBackButton();

    SceneObjectContainer& _scene = Inject();
    /// Runs from `EnterTab` to `ExitTab`. Handlers and loads that it owns need no tidying up.
    Lifetime _visit;
    DelayedClear _pendingClear;

private:
    BottomButtonsStateProvider& _bottomButtons = Inject();
    ExitViewMediator& _exitMediator = Inject();
    PopupShower& _popupShower = Inject();
    TutorialController& _tutorials = Inject();
};

}  // namespace Code
