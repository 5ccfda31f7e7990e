#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// The win screen.
// UNFINISHED: the view itself; LevelScreen calls these members
class GameplayWinView : public UiWindow {
public:
    void Build() {}

    void ToggleWinPanel(bool isActive) {}
    void ToggleCongratsText(bool isActive) {}
    void ResetFade() {}
    void SetBannerOffset(float bannerOffset) {}
};

}  // namespace Code
