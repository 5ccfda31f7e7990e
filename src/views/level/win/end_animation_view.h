#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// The wave that runs over a won board.
// UNFINISHED: the wave itself
class EndAnimationView : public Behaviour {
public:
    void Build() {}
    void StopAnimating() {}
};

}  // namespace Code
