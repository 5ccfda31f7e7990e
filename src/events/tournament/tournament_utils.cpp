/*
 * Stores a bot's name as one integer and turns it back into text from the loaded name lists. The
 * bots controller packs drawn indices and builds their text to spot duplicates, while
 * GetCombinedName serves display through a cache. The integers live in the player's save, so
 * changing the bit layout, the type numbers or the order of the lists renames bots already made.
 */
#include "events/tournament/tournament_utils.h"

#include <array>

#include "content/assets/asset_provider.h"
#include "content/configs/generated_names_config.h"
#include "engine/core/random.h"
#include "events/tournament/tournament_event_progress.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

/// Built names by key, for the whole run.
Static<Dictionary<int, std::string>> CombinedNamesMap;

std::pair<const GeneratedNamesConfig::Columns*, const GeneratedNamesConfig::Columns*> ListsOf(
    const GeneratedNamesConfig& names, int type) {
    switch (type) {
        case 0: return {&names.FirstPartMale, &names.SecondPartMale};
        case 1: return {&names.FirstPartFemale, &names.SecondPartFemale};
        case 2: return {&names.FirstPartNeutral, &names.SecondPartNeutral};
        // Two bits can also hold 3, which no list answers to.
        default: throw std::out_of_range("TournamentNameType");
    }
}

}  // namespace

std::optional<std::string> TournamentUtils::BuildName(const GeneratedNamesConfig& names,
                                                      const TournamentNameInfo& key) {
    const auto [firsts, seconds] = ListsOf(names, key.TypeIndex);
    // A language may lack a column in either list; the caller then decides what stands in.
    if (!firsts->HasIndex(key.LanguageIndex) || !seconds->HasIndex(key.LanguageIndex)) return std::nullopt;
    const List<std::string>& first = (*firsts)[key.LanguageIndex];
    const List<std::string>& second = (*seconds)[key.LanguageIndex];
    if (first.IsEmpty() || second.IsEmpty()) return std::nullopt;
    // Clamping keeps old keys readable after a list has shrunk: index 55 in a list of 40 gives the
    // last entry, 39.
    return first[std::clamp(key.FirstNameIndex, 0, first.Count() - 1)] + " " +
           second[std::clamp(key.SecondNameIndex, 0, second.Count() - 1)];
}

int TournamentUtils::NameTypeOfDraw(float draw) {
    // Upper bounds of shares of 42.5, 42.5 and 15 percent: 0.5 gives type 1 and 0.9 gives type 2.
    // A draw of exactly 1 passes them all and falls to Male.
    constexpr std::array Cumulative{0.425f, 0.85f, 1.0f};
    for (int type = 0; type < static_cast<int>(Cumulative.size()); ++type) {
        if (draw < Cumulative[type]) return type;
    }
    return static_cast<int>(TournamentNameType::Male);
}

int TournamentUtils::PackTournamentName(int language, int type, int first, int second) {
    // Language takes 6 bits, type 2, and each name index 12, so indices must stay below 4096 or
    // they spill into the next field. Language 2, type 1, first 5 and second 3 give 2 + 64 + 1280
    // + 3145728 = 3147074.
    const uint32_t packed = static_cast<uint32_t>(language) | static_cast<uint32_t>(type) << 6 |
                            static_cast<uint32_t>(first) << 8 | static_cast<uint32_t>(second) << 20;
    return static_cast<int>(packed);
}

TournamentNameInfo TournamentUtils::UnpackTournamentName(int packed) {
    // A second index from 2048 up makes the packed int negative; shifting it unsigned brings in
    // zeros, not copies of the sign.
    const auto bits = static_cast<uint32_t>(packed);
    return {.LanguageIndex = static_cast<int>(bits & 0x3F),
            .TypeIndex = static_cast<int>(bits >> 6 & 0x3),
            .FirstNameIndex = static_cast<int>(bits >> 8 & 0xFFF),
            .SecondNameIndex = static_cast<int>(bits >> 20)};
}

// The bot is taken by reference because a missing or unbuildable name is replaced in it. The
// result is empty until the lists are loaded.
std::string TournamentUtils::GetCombinedName(TournamentBotData& bot, const AssetProvider& assets) {
    const std::string configKey = NameOf<GeneratedNamesConfig>();
    if (assets.GetAssetState(configKey) != AssetState::Loaded) return {};
    const GeneratedNamesConfig& names = *assets.GetFromMemory<GeneratedNamesConfig>(configKey);

    if (bot.UsernamePacked != EmptyName) {
        if (const std::string* known = CombinedNamesMap->Find(bot.UsernamePacked)) return *known;
        if (const auto name = BuildName(names, UnpackTournamentName(bot.UsernamePacked))) {
            return CombinedNamesMap->Set(bot.UsernamePacked, *name);
        }
    }
    const bool hasEnglish = names.FirstPartMale.HasIndex(0) && names.SecondPartMale.HasIndex(0) &&
                            !names.FirstPartMale[0].IsEmpty() && !names.SecondPartMale[0].IsEmpty();
    if (!hasEnglish) {
        CrashReporting::LogAndReport(Error("No locale found for English, this should never happen"));
        return "__NAME ERROR__";
    }
    // Written into the bot so that it keeps this name from now on. The check above ensures that
    // both lists hold entries, so the repeated call can build the text and cache it.
    bot.UsernamePacked = PackTournamentName(0, 0, Random::Range(0, names.FirstPartMale[0].Count()),
                                            Random::Range(0, names.SecondPartMale[0].Count()));
    return GetCombinedName(bot, assets);
}

}  // namespace Code
