#pragma once

#include "foundation/prelude.h"

namespace Code {

class AssetProvider;
struct GeneratedNamesConfig;
struct TournamentBotData;

NAMED_ENUM(TournamentNameType, Male, Female, Neutral, COUNT);

/// A tournament bot's name key, unpacked.
struct TournamentNameInfo {
    int LanguageIndex = 0;
    int TypeIndex = 0;
    int FirstNameIndex = 0;
    int SecondNameIndex = 0;
};

namespace TournamentUtils {

/// The key of a bot without a name: only the top bit set.
inline constexpr int EmptyName = INT32_MIN;

/// The name type that a draw from 0 to 1 picks: male below 0.425, female below 0.85, neutral below 1, and male for a
/// draw that none of them takes.
int NameTypeOfDraw(float draw);
/// Bits 0-5 the language, 6-7 the type, 8-19 the first part and 20-31 the second. It is packed unsigned and kept
/// signed, so a second part from 2048 on gives a negative key.
int PackTournamentName(int language, int type, int first, int second);
TournamentNameInfo UnpackTournamentName(int packed);
/// The name a key gives in those lists, or none where they lack its language or its type's names.
std::optional<std::string> BuildName(const GeneratedNamesConfig& names, const TournamentNameInfo& key);
/// Built from "GeneratedNamesConfig", or empty while it is not loaded. A bot whose key cannot be read gets a new
/// English one.
std::string GetCombinedName(TournamentBotData& bot, const AssetProvider& assets);

}  // namespace TournamentUtils

}  // namespace Code
