#include "content/configs/leagues_bot_names_config.h"

namespace Code {

void LeaguesBotNamesConfig::FillNames(std::string_view sheet) {
    Names = Split(sheet, "\r\n");
}

}  // namespace Code
