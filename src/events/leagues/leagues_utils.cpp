#include "events/leagues/leagues_utils.h"

#include "content/assets/asset_provider.h"
#include "content/configs/leagues_bot_names_config.h"
#include "engine/text/localization.h"
#include "events/leagues/leagues_event_data.h"
#include "events/leagues/leagues_event_progress.h"

namespace Code {

int LeaguesUtils::GetLeagueIndex(const LeaguesEventData& data, LeagueType league) {
    const int index = data.Leagues.FindIndex([&](const LeagueData& entry) { return entry.Type == league; });
    if (index >= 0) return index;
    Log::Error(Format("League type out of range: {0}", EnumName(league)));
    return 0;
}

// A cloud save or a shorter list of another version may hold an index that the list lacks.
std::string LeaguesUtils::GetName(const LeagueBotData& bot, const AssetProvider& assets) {
    const std::string key = NameOf<LeaguesBotNamesConfig>();
    if (assets.GetAssetState(key) != AssetState::Loaded) return {};
    return assets.GetFromMemory<LeaguesBotNamesConfig>(key)->NameAt(bot.NameIndex, Localization::CurrentLanguageCode());
}

}  // namespace Code
