#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The removal of completed gallery rows.
struct GalleryRowsConfig {
    bool HelpScreenEnabled = false;  ///< the feature and its switch in the settings exist
    bool RowRemoveOnByDefault = false;
    bool TutorialEnabled = false;

    // The two example rows of the help screen.
    List<std::string> Row1Levels;
    List<std::string> Row2Levels;

    RECORD(HelpScreenEnabled, RowRemoveOnByDefault, TutorialEnabled, Row1Levels, Row2Levels);
};

}  // namespace Code
