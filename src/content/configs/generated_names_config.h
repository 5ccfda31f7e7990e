#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The fragments that tournament bots' names are built from, in columns.
struct GeneratedNamesConfig {
    using Columns = List<List<std::string>>;

    Columns FirstPartMale;
    Columns SecondPartMale;
    Columns FirstPartFemale;
    Columns SecondPartFemale;
    Columns FirstPartNeutral;
    Columns SecondPartNeutral;

    RECORD(FirstPartMale, SecondPartMale, FirstPartFemale, SecondPartFemale, FirstPartNeutral, SecondPartNeutral);

    /// Authoring: the columns of tab-separated text copied out of a spreadsheet, to fill any of the parts with.
    static Columns ParseColumns(std::string_view sheet);
};

}  // namespace Code
