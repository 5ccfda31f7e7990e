#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LeaguesBotNamesConfig {
    List<std::string> Names;

    RECORD(Names);

    /// Authoring: takes one name from each row of text copied out of a spreadsheet.
    void FillNames(std::string_view sheet);
};

}  // namespace Code
