#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// Keeps its node as wide as the parent less an inset on each side, but no wider than `Widest`.
class WidthLimit : public UiBehaviour {
public:
    WidthLimit() { PauseWhileHidden(); }

    float Widest = 0;
    float Inset = 0;

protected:
    void LateUpdate() override;
    /// What is built closed and then shown may be placed by its width at once.
    void OnShown() override { LateUpdate(); }
};

}  // namespace Code
