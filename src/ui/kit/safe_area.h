#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// When it wakes, anchors its node to the part of the screen that no notch or system bar covers.
class SafeArea : public UiBehaviour {
public:
    /// How much of the top and bottom insets `BetterSafeArea` takes back.
    static constexpr float TopGrowFactor = 0.285f;
    static constexpr float BottomGrowFactor = 0.5f;

    SafeArea() { PauseWhileHidden(); }

    bool ConformX = false;
    bool ConformY = true;
    bool BetterSafeArea = true;
    bool Logging = false;
    bool EditorOnly = false;
    bool Top = true;
    bool Bottom = true;
    /// When above 0, the node is no wider than this, in the middle of the screen.
    float Widest = 0;
    /// When above 0, the node grows past `Widest` by up to `Steps` whole steps, as far as the screen has room.
    float Step = 0;
    int Steps = 0;

    Handle<Node> RectTransform() const { return Self(); }
    /// How wide a node limited so stands in a room that wide.
    static float LimitedWidth(float room, float widest, float step, int steps);

private:
    void Awake() override;
    void LateUpdate() override;
    void LimitWidth();
    Rect Area() const;
};

}  // namespace Code
