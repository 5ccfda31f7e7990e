#pragma once

#include "ui/view.h"

namespace Code {

/// Takes the place of a lose panel's picture, to warn that giving up ends the lava streak.
class LavaContinueOrExitView : public Behaviour {
public:
    /// For the panel to show as its own title.
    static constexpr const char* TitleTerm = "lose.lava.title";

    void Build();
    void SetProgressText(int passed, int total);

private:
    Handle<Label> _progressText;
};

}  // namespace Code
