#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Asks the player to confirm leaving the game.
class ExitView : public PopupWindow {
public:
    Event<> OnConfirmClick;
    Event<> OnExitClick;

    void Build();
    void DisableButtons();

private:
    void Awake() override;

    Handle<Button> _confirmButton;
    Handle<Button> _exitButton;
};

}  // namespace Code
