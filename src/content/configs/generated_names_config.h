#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The fragments that tournament bots' names are built from, in one column per language.
struct GeneratedNamesConfig {
    using Columns = List<List<std::string>>;

    /// The language code of each column, in column order. A saved name keeps its column's index, so a new language
    /// adds its column at the end. The first column is the English one.
    List<std::string> Languages;

    Columns FirstPartMale;
    Columns SecondPartMale;
    Columns FirstPartFemale;
    Columns SecondPartFemale;
    Columns FirstPartNeutral;
    Columns SecondPartNeutral;

    RECORD(Languages, FirstPartMale, SecondPartMale, FirstPartFemale, SecondPartFemale, FirstPartNeutral,
           SecondPartNeutral);

    /// The column of a language code, or -1 when the lists have none for it.
    int ColumnOf(std::string_view code) const { return Languages.IndexOf(std::string(code)); }

    /// Authoring: the columns of tab-separated text copied out of a spreadsheet, to fill any of the parts with.
    static Columns ParseColumns(std::string_view sheet);
};

}  // namespace Code
