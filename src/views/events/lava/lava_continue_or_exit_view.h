#pragma once

#include "ui/view.h"

namespace Code {

/// Takes the place of a lose panel's picture, to warn that giving up ends the lava streak.
class LavaContinueOrExitView : public Behaviour {
public:
    /// For the panel to show as its own title.
    static constexpr const char* TitleTerm = "lose.lava.title";
    /// For the panel's way out, which now ends the run.
    static constexpr const char* GiveUpTerm = "lose.give_up";

    void Build();
    void SetProgressText(int passed, int total);

private:
    Handle<Label> _progressText;
};

}  // namespace Code
