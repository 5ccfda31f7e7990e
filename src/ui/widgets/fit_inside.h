#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// Scales its node down, never up, so that the size it was laid out at fits its parent: a scene drawn for a tall
/// window still shows whole, and in proportion, on a short one.
class FitInside : public UiBehaviour {
public:
    FitInside() { PauseWhileHidden(); }

protected:
    void LateUpdate() override;
};

}  // namespace Code
