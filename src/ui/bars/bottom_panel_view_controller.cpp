/*
 * Passes taps on the bar's tabs on to one event, or to a single action set in its place. Init
 * settles which tabs there are, enables the window and connects the buttons; Dispose disconnects
 * them and disables it again.
 */
#include "ui/bars/bottom_panel_view_controller.h"

#include "foundation/injection/scene_object_container.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/bottom_panel_view.h"

namespace Code {

REGISTER_SERVICE(BottomPanelViewController);

void BottomPanelViewController::Init() {
    _view = _sceneObjects.TryGetObject<BottomPanelView>();
    _buttonsState.SetActiveButtons();
    _view->Enable();
    // Hidden tabs are connected too, so one that is shown later answers without another Init.
    for (const auto& button : _view->Buttons())
        button->OnClick.Connect(this, &BottomPanelViewController::OnButtonClick);
}

void BottomPanelViewController::Dispose() {
    if (!_view) return;
    for (const auto& button : _view->Buttons()) button->OnClick.Disconnect(this);
    _view->Disable();
}

void BottomPanelViewController::OnButtonClick(TabButtonType type) {
    // A copy, since the action may clear itself.
    if (const auto action = _modifiedAction) return action(type);
    InvokeButtonClick(type);
}

}  // namespace Code
