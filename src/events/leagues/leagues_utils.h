#pragma once

#include "foundation/prelude.h"

namespace Code {

class AssetProvider;
enum class LeagueType;
struct LeagueBotData;
struct LeaguesEventData;

namespace LeaguesUtils {

/// The first rung of that type; the lowest, with an error logged, when the ladder lacks it.
int GetLeagueIndex(const LeaguesEventData& data, LeagueType league);
/// The bot's name from "LeaguesBotNamesConfig": the first for an index that the list lacks, empty without a list.
std::string GetName(const LeagueBotData& bot, const AssetProvider& assets);

}  // namespace LeaguesUtils

}  // namespace Code
