#pragma once

#include "foundation/injection/service.h"
#include "ui/bars/tab_main_button.h"

namespace Code {

class BottomButtonsStateProvider;
class BottomPanelView;
class SceneObjectContainer;

/// Turns taps on the tabs into one event, and lets a screen take them over for a while.
class BottomPanelViewController : public Service {
public:
    Event<TabButtonType> OnTabButtonClick;

    void Init();
    void Dispose();

    void OnButtonClick(TabButtonType type);
    /// Goes past whoever took the taps over.
    void InvokeButtonClick(TabButtonType type) { OnTabButtonClick.Raise(type); }
    /// Taps go to the action until it is replaced by none.
    void SetAnyButtonAction(const Action<TabButtonType>& action) { _modifiedAction = action; }

private:
    SceneObjectContainer& _sceneObjects = Inject();
    BottomButtonsStateProvider& _buttonsState = Inject();

    Handle<BottomPanelView> _view;
    Action<TabButtonType> _modifiedAction;
};

}  // namespace Code
