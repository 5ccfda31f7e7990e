/*
 * Fills a tournament with simulated players, moves them as time passes and as the player scores,
 * and works out the player's place among them. Start relies on the record source given to Setup
 * and creates the bots only while the saved list is empty, so later launches carry on with the
 * same ones. The tick and the player's gains both change bot points inside the record and then
 * lead to RecalculatePlaces, which announces a moved place. The final place shifts a difficulty
 * index in the player's statistics, from which the next table is made.
 */
#include "events/tournament/tournament_bots_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/generated_names_config.h"
#include "content/configs/tournament_event_bot_config.h"
#include "engine/text/localization.h"
#include "events/leagues/bot_table.h"
#include "events/tournament/tournament_event_progress.h"
#include "events/tournament/tournament_utils.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(TournamentBotsController);

namespace {

struct BotNameShuffle {
    float Chance = 0;
    int LanguageIndex = 0;
};

/// English is drawn most, the player's language next, and every other language of the game shares what is left. A
/// language goes by its column in the lists, which is -1 for one that has none: the draw then walks on to the next.
List<BotNameShuffle> LanguageWeights(const GeneratedNamesConfig& names, float& total) {
    const std::vector<std::string> languages = Localization::Languages();
    const std::string current = Localization::CurrentLanguage();
    List<BotNameShuffle> weights;
    // The sum is handed back because it need not be 1: a game with English alone adds up to 0.7,
    // and the draw has to range over what is really there.
    total = 0;
    for (const std::string& language : languages) {
        const float chance = (language == current ? 0.2f : 0) + (language == "English" ? 0.5f : 0);
        weights.Add({chance, names.ColumnOf(Localization::CodeOf(language))});
        total += chance;
    }
    // English and, if it differs, the current language are left out of the count. Twelve languages
    // with a French player leave ten others at 0.03 each, beside 0.5 for English and 0.2 for
    // French; an English player gives English 0.7.
    const int others = std::max(1, static_cast<int>(languages.size()) - 1 - (current != "English" ? 1 : 0));
    for (BotNameShuffle& weight : weights) {
        if (weight.Chance > 0) continue;
        weight.Chance = 0.3f / static_cast<float>(others);
        total += weight.Chance;
    }
    return weights;
}

/// The index bags of a name's two parts, by type, and the names this table has given so far.
struct NameBags {
    std::array<std::array<FisherYatesShuffle<int>, 2>, 3> Parts;
    const GeneratedNamesConfig& Names;
    HashSet<std::string> Given;

    explicit NameBags(const GeneratedNamesConfig& names) : Names(names) {
        // The order male, female, neutral must match the type numbers that BuildName reads back
        // from a packed name.
        const std::array lists{std::array{&names.FirstPartMale, &names.SecondPartMale},
                               std::array{&names.FirstPartFemale, &names.SecondPartFemale},
                               std::array{&names.FirstPartNeutral, &names.SecondPartNeutral}};
        for (int type = 0; type < 3; ++type) {
            for (int part = 0; part < 2; ++part) {
                // The bags are sized by the first column and serve every language. A shorter
                // column still yields a name, since BuildName clamps the index, and an index spent
                // in one language is gone for the others.
                const int count = lists[type][part]->IsEmpty() ? 0 : lists[type][part]->First().Count();
                for (int i = 0; i < count; ++i) Parts[type][part].Add(i);
            }
        }
    }

    /// Tries the drawn type and then the other two.
    std::optional<int> DrawName(int language) {
        int type = TournamentUtils::NameTypeOfDraw(Random::Range(0.0f, 1.0f));
        for (int tried = 0; tried < 3; ++tried, type = (type + 1) % 3) {
            auto& [first, second] = Parts[type];
            if (!first.HasRandomValue() || !second.HasRandomValue()) continue;
            const int firstIndex = first.GetRandomValue();
            if (const auto name = DrawUnseen(language, type, firstIndex)) return name;
            // No second part was left that makes a new name with this first part, so it stays
            // available to later rows.
            first.PutBack(firstIndex);
        }
        return std::nullopt;
    }

    /// Two rows of one table that read alike look like a fault: a second part that would give a name already in the
    /// table goes back to its bag for a later row, and the next one is taken.
    std::optional<int> DrawUnseen(int language, int type, int firstIndex) {
        FisherYatesShuffle<int>& second = Parts[type][1];
        List<int> rejected;
        std::optional<int> packed;
        while (!packed && second.HasRandomValue()) {
            const int secondIndex = second.GetRandomValue();
            const int key = TournamentUtils::PackTournamentName(language, type, firstIndex, secondIndex);
            const auto name = TournamentUtils::BuildName(Names, TournamentUtils::UnpackTournamentName(key));
            // A key whose text cannot be built is accepted too; GetCombinedName replaces it with
            // an English name when the row is shown.
            if (!name || Given.Add(*name)) {
                packed = key;
            } else {
                rejected.Add(secondIndex);
            }
        }
        // Returned only after the loop: put back at once, a rejected part could be drawn again and
        // again.
        for (const int index : rejected) second.PutBack(index);
        return packed;
    }
};

}  // namespace

// Null until the config is loaded, which callers take as a reason to do nothing.
Ref<TournamentEventBotConfig> TournamentBotsController::BotConfig() const {
    const std::string key = NameOf<TournamentEventBotConfig>();
    if (_assets.GetAssetState(key) != AssetState::Loaded) return nullptr;
    return _assets.GetFromMemory<TournamentEventBotConfig>(key);
}

// The saved index may come from a longer list, so it is clamped for reading: 7 with five entries
// reads entry 4. The list must not be empty.
const BotsDifficultyParameters& TournamentBotsController::CurrentParameters(
    const TournamentEventBotConfig& config) const {
    const int last = std::max(0, config.BotDifficultiesParameters.Count() - 1);
    const int index = std::clamp(_playerData.Model().TournamentStatistics.CurrentDifficultyIndex, 0, last);
    return config.BotDifficultiesParameters[index];
}

void TournamentBotsController::Start() {
    _tick.Renew();
    _timeProvider.OnEverySecond.Connect(_tick, [this] { CheckBotsProgress(); });
    const Ref<TournamentEventProgress> progress = _progress();
    const std::string namesKey = NameOf<GeneratedNamesConfig>();
    const auto config = BotConfig();
    // Both configs are needed to make a table. Without them the record stays empty and the tick
    // finds nothing to move.
    if (progress && progress->TournamentBotsData.IsEmpty() && config &&
        _assets.GetAssetState(namesKey) == AssetState::Loaded) {
        CreateBots(*_assets.GetFromMemory<GeneratedNamesConfig>(namesKey), *config);
    }
    // Bots loaded from the save catch up here on the time the game was closed.
    CheckBotsProgress();
}

void TournamentBotsController::CreateBots(const GeneratedNamesConfig& names, const TournamentEventBotConfig& config) {
    TournamentStatisticsData& statistics = _playerData.Model().TournamentStatistics;
    // Unlike CurrentParameters, this writes the clamped index back, so later steps start from an
    // entry that exists.
    statistics.CurrentDifficultyIndex =
        std::clamp(statistics.CurrentDifficultyIndex, 0, std::max(0, config.BotDifficultiesParameters.Count() - 1));
    const BotsDifficultyParameters& parameters = config.BotDifficultiesParameters[statistics.CurrentDifficultyIndex];
    const int now = _timeProvider.GetTimeStamp();

    float total = 0;
    const List<BotNameShuffle> languages = LanguageWeights(names, total);
    NameBags bags(names);

    List<TournamentBotData> bots;
    // One place of the table is the player's own.
    for (int i = 0; i < config.PlayersPlaces - 1; ++i) {
        TournamentBotData& bot = bots.Add({});
        if (i < parameters.BotsToGivePointsOnStart) {
            bot.EventPoints = BotTable::Draw(parameters.MinStartPoints, parameters.MaxStartPoints);
        }
        bot.LastMoveTimestamp = now;
        bot.PointsPerHour = Random::Range(parameters.MinSpeed, parameters.MaxSpeed);
        // Stays if no language can give a name; GetCombinedName then draws one on first use.
        bot.UsernamePacked = TournamentUtils::EmptyName;

        // Finds the language whose slice of the total holds r. With English at 0.5 followed by
        // French at 0.2, r = 0.6 passes the first sum and stops at French. The last entry takes
        // whatever rounding leaves over.
        const float r = Random::Range(0.0f, total);
        float sum = 0;
        int start = 0;
        while (start < languages.Count() - 1 && (sum += languages[start].Chance) <= r) ++start;
        for (int walk = start; walk < languages.Count(); ++walk) {
            if (languages[walk].LanguageIndex < 0) continue;
            if (const auto name = bags.DrawName(languages[walk].LanguageIndex)) {
                bot.UsernamePacked = *name;
                break;
            }
        }
    }
    // The bots must be in the record before the places are set, as RecalculatePlaces reads them
    // from there.
    _progress()->TournamentBotsData = std::move(bots);
    RecalculatePlaces();
    _playerData.Save();
}

void TournamentBotsController::CheckBotsProgress() {
    const Ref<TournamentEventProgress> progress = _progress();
    if (!progress || progress->TournamentBotsData.IsEmpty()) return;
    const int now = _timeProvider.GetTimeStamp();
    bool moved = false;
    for (TournamentBotData& bot : progress->TournamentBotsData) {
        const int elapsed = now - bot.LastMoveTimestamp;
        // This also covers a clock set back: the bot waits until time passes its stamp again.
        if (elapsed < 1) continue;
        // The gain is a fraction: 90 points an hour over 20 seconds is 0.5. The |= matters,
        // because a short-circuiting || would stop advancing bots after the first that moved.
        moved |= BotTable::Advance(bot, bot.PointsPerHour / SecondsPerHour * static_cast<float>(elapsed), now);
    }
    if (moved) RecalculatePlaces();
}

void TournamentBotsController::OnPlayerGotPoints(int oldPoints, int newPoints) {
    const auto config = BotConfig();
    const Ref<TournamentEventProgress> progress = _progress();
    if (!config || !progress || newPoints - oldPoints <= 0 || config->BotDifficultiesParameters.IsEmpty()) return;
    const BotsDifficultyParameters& parameters = CurrentParameters(*config);
    FisherYatesShuffle<int> passed;
    // The caller has already added the gain to the record, but Place is still the one held before
    // it; places are set only after the bots have reacted.
    BotTable::React(progress->TournamentBotsData, passed, newPoints - oldPoints, progress->Place, newPoints,
                    parameters.FastReactingPercent, parameters.NotReactingPercent);
    RecalculatePlaces();
}

void TournamentBotsController::RecalculatePlaces() {
    const auto config = BotConfig();
    const Ref<TournamentEventProgress> progress = _progress();
    if (!config || !progress) return;
    const int before = progress->Place;
    progress->Place =
        BotTable::SetPlaces(progress->TournamentBotsData, progress->EventPoints, config->PlayersPlaces, false);
    // Raised after the new place is stored, since listeners read it from the record.
    if (progress->Place != before) OnPlaceChanged.Raise();
}

void TournamentBotsController::OnCompleteEvent() {
    const auto config = BotConfig();
    const Ref<TournamentEventProgress> progress = _progress();
    // A player who never scored counts neither as a win nor as a loss.
    if (!config || !progress || progress->EventPoints == 0) return;
    TournamentStatisticsData& statistics = _playerData.Model().TournamentStatistics;
    const int count = config->BotDifficultiesParameters.Count();
    // A place between the two limits leaves both streaks as they are. With a needed streak of 2,
    // two good finishes raise index 1 to 2 and start the count afresh.
    if (progress->Place <= config->WinPlaceToChangeDifficulty) {
        ++statistics.WinStreakToChangeDifficulty;
        statistics.LoseStreakToChangeDifficulty = 0;
        // At the hardest entry the streak is not reset and keeps growing, so a longer list in the
        // config would be stepped into at the next good finish.
        if (statistics.WinStreakToChangeDifficulty >= config->StreakToChangeDifficulty &&
            statistics.CurrentDifficultyIndex + 1 < count) {
            ++statistics.CurrentDifficultyIndex;
            statistics.WinStreakToChangeDifficulty = 0;
        }
    } else if (progress->Place >= config->LosePlaceToChangeDifficulty) {
        statistics.WinStreakToChangeDifficulty = 0;
        ++statistics.LoseStreakToChangeDifficulty;
        // The same holds at index 0, where there is nothing easier to step down to.
        if (statistics.LoseStreakToChangeDifficulty >= config->StreakToChangeDifficulty &&
            statistics.CurrentDifficultyIndex - 1 >= 0) {
            --statistics.CurrentDifficultyIndex;
            statistics.LoseStreakToChangeDifficulty = 0;
        }
    }
    _playerData.Save();
}

}  // namespace Code
