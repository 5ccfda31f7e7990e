#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

class TutorialHandView;

/// A place for a tutorial's hand.
class HandHoverView : public Behaviour {
public:
    Handle<TutorialHandView> Hand;
};

}  // namespace Code
