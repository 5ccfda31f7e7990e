#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Warns that leaving the level loses the lava race.
// UNFINISHED: the view and its template; LavaExitLevelState calls these members
class LavaExitLevelView : public PopupWindow {
public:
    Event<> OnContinueClick;
    Event<> OnExitClick;

    void SetProgressText(int completed, int toComplete) {}
    Promise<> ShowView() { return Show(); }
    Promise<> HideView() { return Hide(); }
};

}  // namespace Code
