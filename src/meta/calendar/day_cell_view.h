#pragma once

#include "ui/view.h"

namespace Code {

/// One day of the calendar.
// UNFINISHED: the view itself; LevelWinAnimationController flies a won picture to it
class DayCellView : public Behaviour {
public:
    Handle<Node> IconRect;

    void ShowCompletionLastPart() {}
};

}  // namespace Code
