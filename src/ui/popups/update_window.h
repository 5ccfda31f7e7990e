#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Asks the player to install a newer build.
class UpdateWindow : public PopupWindow {
public:
    Event<> OnUpdate;

    void Build();

    /// Resolves when the player closes it, which a critical update does not allow.
    Promise<> ShowWindow(bool criticalUpdate);
    /// What the close button and the back key do: a critical update, which has no close button, stays.
    void TryClose();
    /// Pops out and goes back to its pool.
    void Clear();

private:
    Handle<Label> _title;
    Handle<Label> _description;
    Handle<Button> _exitButton;
    Promise<> _promise;
    bool _buttonsActive = false;
};

}  // namespace Code
