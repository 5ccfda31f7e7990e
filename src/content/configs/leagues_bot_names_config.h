#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LeaguesBotNamesConfig {
    List<std::string> Names;
    /// Each language's own names by language code, in the order of `Names`: a bot keeps its index, so its name
    /// follows the player's language. A language without a list, or an index its list lacks, takes `Names`.
    Dictionary<std::string, List<std::string>> NamesByLanguage;

    RECORD(Names, NamesByLanguage);

    /// The name at `index` in the language of `code`; the first name for an index that no list has.
    std::string NameAt(int index, std::string_view code) const;

    /// Authoring: takes one name from each row of text copied out of a spreadsheet.
    void FillNames(std::string_view sheet);
};

}  // namespace Code
