#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

enum class BoosterType;

/// The row of booster buttons under the board.
// UNFINISHED: the bar itself; CameraRules measures these two
class BoostersView : public UiWindow {
public:
    Handle<Node> Panel;
    Handle<Node> ButtonRow;

    Vector2 GetBoosterButtonPosition(BoosterType) const { return Self().Position(); }

    // UNFINISHED: LevelScreen calls these
    void ToggleButtons(bool isVisible) {}
    void SetBannerOffset(float offset) {}
    void FadeOut() {}
    void Dispose() {}
    void Build();
};

}  // namespace Code
