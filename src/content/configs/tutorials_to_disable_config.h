#pragma once

#include "foundation/prelude.h"

namespace Code {

struct TutorialsToDisableConfig {
    List<std::string> TutorialIds;  ///< steps that never run
    bool RepeatTapArrowAfterRestartTutorial = false;
    std::string FinalTutorial;  ///< the step that ends the opening tutorial

    RECORD(TutorialIds, RepeatTapArrowAfterRestartTutorial, FinalTutorial);
};

}  // namespace Code
