/*
 * Resolves a bot's index to a name and fills the shared list from spreadsheet rows.
 */
#include "content/configs/leagues_bot_names_config.h"

namespace Code {

std::string LeaguesBotNamesConfig::NameAt(int index, std::string_view code) const {
    if (const List<std::string>* own = NamesByLanguage.Find(std::string(code)); own && own->HasIndex(index)) {
        return (*own)[index];
    }
    if (Names.IsEmpty()) return {};
    // Index 0 exists here, so this recurses once at most, and the language's own first name still
    // comes before the shared one.
    return Names.HasIndex(index) ? Names[index] : NameAt(0, code);
}

void LeaguesBotNamesConfig::FillNames(std::string_view sheet) {
    Names = Split(sheet, "\r\n");
}

}  // namespace Code
