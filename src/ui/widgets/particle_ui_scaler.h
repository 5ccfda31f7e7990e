#pragma once

#include "engine/ui/ui_behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// Keeps the box in which the particles of its node are born as large as the node's rectangle.
class ParticleUiScaler : public UiBehaviour {
public:
    bool ScaleWidth = true;
    bool ScaleHeight = false;

private:
    void Update() override;
};

}  // namespace Code
