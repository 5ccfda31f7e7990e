/*
 * Lays out a popup asking about leaving and forwards its two button presses as events, leaving the
 * decision to whoever listens.
 */
#include "ui/settings/exit_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(ExitView, SceneRoot::Master, Layers::Overlays);

void ExitView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "exit.title");
    Kit::Hero(popup, "emoji/waving-hand", Theme::Gold);
    Kit::Paragraph(popup, "exit.description");
    _confirmButton = Kit::TextButton(popup, "Confirm", "exit.confirm", Theme::Blue);
    _exitButton = Kit::CloseButton(popup);
}

void ExitView::Awake() {
    _confirmButton->OnClick.Connect(this, OnConfirmClick);
    _exitButton->OnClick.Connect(this, OnExitClick);
    // The view starts out disabled, so a caller has to enable it before showing it.
    Disable();
}

void ExitView::DisableButtons() {
    _confirmButton->Interactable = false;
    _exitButton->Interactable = false;
}

}  // namespace Code
