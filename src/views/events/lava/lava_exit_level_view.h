#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Warns that leaving the level loses the lava race.
class LavaExitLevelView : public PopupWindow {
public:
    Event<> OnContinueClick;
    Event<> OnExitClick;

    void Build();
    void Awake() override;

    void SetProgressText(int completed, int toComplete);
    Promise<> ShowView() { return Show(); }
    Promise<> HideView();

private:
    Handle<Label> _progressText;
    Handle<Kit::PushButton> _continueButton;
    Handle<Kit::PushButton> _exitButton;
};

}  // namespace Code
