/*
 * Moves a table of simulated players forward in time, at speeds drawn when the table was made.
 * Start begins the count each second, makes the bots if there are none and catches up at once from
 * each bot's last stamp, while a player's gain comes in through OnPlayerGotPoints. Both paths lead
 * to RecalculatePlaces, which sorts the bots and raises OnPlaceChanged when the player's place
 * differs. Setup must come first, as the record and the event's data are reached through it.
 */
#include "events/leagues/leagues_bots_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/leagues_bot_names_config.h"
#include "content/configs/leagues_event_bot_config.h"
#include "events/leagues/bot_table.h"
#include "events/leagues/leagues_event_data.h"
#include "events/leagues/leagues_event_progress.h"
#include "foundation/time/time_provider.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(LeaguesBotsController);

namespace {

// Null until the asset is loaded, so callers must be ready to go without the config.
template <class Config>
Ref<Config> LoadedConfig(const AssetProvider& assets) {
    const std::string key = NameOf<Config>();
    if (assets.GetAssetState(key) != AssetState::Loaded) return nullptr;
    return assets.GetFromMemory<Config>(key);
}

}  // namespace

void LeaguesBotsController::Setup(Function<Ref<LeaguesEventProgress>()> progress, Ref<LeaguesEventData> data) {
    _progress = std::move(progress);
    _data = std::move(data);
}

Ref<LeaguesEventBotConfig> LeaguesBotsController::BotConfig() const {
    return LoadedConfig<LeaguesEventBotConfig>(_assets);
}

Ref<LeaguesBotNamesConfig> LeaguesBotsController::NamesConfig() const {
    return LoadedConfig<LeaguesBotNamesConfig>(_assets);
}

void LeaguesBotsController::Start() {
    // Ends an earlier tick first, so that a second Start does not count twice a second.
    _tick.End();
    const Ref<LeaguesEventProgress> progress = _progress();
    if (!progress || progress->Status != LeaguesEventStatus::Active) return;
    _tick.Renew();
    _timeProvider.OnEverySecond.Connect(_tick, [this] { CheckBotsProgress(); });
    const auto config = BotConfig();
    const auto names = NamesConfig();
    if (progress->LeagueBotsData.IsEmpty() && config && names) CreateBots(*names, *config);
    CheckBotsProgress();
}

void LeaguesBotsController::Finish() {
    CheckBotsProgress();
    _tick.End();
}

void LeaguesBotsController::CreateBots(const LeaguesBotNamesConfig& names, const LeaguesEventBotConfig& config) {
    const Ref<LeaguesEventProgress> progress = _progress();
    const LeaguesBotsDifficultyParameters& parameters = GetBotsParameters(config);
    FisherYatesShuffle<int> nameBag;
    for (int i = 0; i < names.Names.Count(); ++i) nameBag.Add(i);
    const int now = _timeProvider.GetTimeStamp();

    List<LeagueBotData> bots;
    // One place is left for the player: 30 places make 29 bots.
    for (int i = 0; i < _data->PlayersPlaces - 1; ++i) {
        LeagueBotData& bot = bots.Add({});
        bot.NameIndex = nameBag.GetRandomValue();
        if (i < parameters.BotsToGivePointsOnStart) {
            bot.EventPoints = BotTable::Draw(parameters.MinStartPoints, parameters.MaxStartPoints);
        }
        bot.LastMoveTimestamp = now;
        bot.PointsPerHour = Random::Range(parameters.MinSpeed, parameters.MaxSpeed);
        bot.WeekendPointsPerHour = Random::Range(parameters.WeekendMinSpeed, parameters.WeekendMaxSpeed);
    }
    progress->LeagueBotsData = std::move(bots);
    RecalculatePlaces();
    _playerData.Save();
}

const LeaguesBotsDifficultyParameters& LeaguesBotsController::GetBotsParameters(
    const LeaguesEventBotConfig& config) const {
    const LeagueType league = _progress()->CurrentLeague;
    const LeagueData* entry = _data->Leagues.Find([&](const LeagueData& data) { return data.Type == league; });
    if (!entry) throw std::out_of_range(Format("CurrentLeague {0}", EnumName(league)));
    return config.BotDifficultiesParameters[entry->BotDifficultyIndex];
}

float LeaguesBotsController::GetElapsedPoints(const LeagueBotData& bot, int currentTime) {
    float points = 0;
    for (int from = bot.LastMoveTimestamp; from < currentTime;) {
        const DateTime day = DateTime::FromUnix(from);
        // Friday 22:00 to Saturday 02:00, at 10 points an hour and 20 at weekends, is split at
        // midnight and gives 20 + 40 = 60.
        const int midnight = static_cast<int>(day.Date().AddDays(1).Unix());
        const int to = std::min(midnight, currentTime);
        const float speed = IsWeekend(day.DayOfWeek()) ? bot.WeekendPointsPerHour : bot.PointsPerHour;
        points += speed * static_cast<float>(to - from) / SecondsPerHour;
        from = to;
    }
    return points;
}

void LeaguesBotsController::CheckBotsProgress() {
    const Ref<LeaguesEventProgress> progress = _progress();
    if (!progress || progress->Status == LeaguesEventStatus::Open || progress->LeagueBotsData.IsEmpty()) return;
    // Nothing is earned past the cycle's end, even if the game next runs days later.
    const int until = std::min(_timeProvider.GetTimeStamp(), progress->EndTimestamp);
    bool moved = false;
    for (LeagueBotData& bot : progress->LeagueBotsData) {
        if (until - bot.LastMoveTimestamp < 1) continue;
        // Advance leaves the stamp alone until a whole point is earned, so the span grows: at 30
        // points an hour and nothing left over, one minute gives 0.5 and moves nothing, two
        // minutes give 1.
        moved |= BotTable::Advance(bot, GetElapsedPoints(bot, until), until);
    }
    if (moved) RecalculatePlaces();
}

void LeaguesBotsController::OnPlayerGotPoints(int oldPoints, int newPoints) {
    const auto config = BotConfig();
    const Ref<LeaguesEventProgress> progress = _progress();
    if (!config || !progress || newPoints - oldPoints <= 0) return;
    const LeaguesBotsDifficultyParameters& parameters = GetBotsParameters(*config);
    const bool weekend = IsWeekend(_timeProvider.GetDateTime().DayOfWeek());
    FisherYatesShuffle<int> passed;
    // Must run before the places are redone, as it compares the bots' places and the player's from
    // before the gain.
    BotTable::React(progress->LeagueBotsData, passed, newPoints - oldPoints, progress->Place, newPoints,
                    weekend ? parameters.WeekendFastReactingPercent : parameters.FastReactingPercent,
                    weekend ? parameters.WeekendNotReactingPercent : parameters.NotReactingPercent);
    // Reads the player's points from the record, so the caller must have added the gain there
    // already.
    RecalculatePlaces();
}

void LeaguesBotsController::RecalculatePlaces() {
    const Ref<LeaguesEventProgress> progress = _progress();
    if (!progress) return;
    const int before = progress->Place;
    // With 5 places, bots at 40, 30, 20 and 10 and the player at 30, three bots count as behind:
    // the player is 2nd and the bots take 1, 3, 4 and 5.
    progress->Place = BotTable::SetPlaces(progress->LeagueBotsData, progress->EventPoints, _data->PlayersPlaces, true);
    if (progress->Place != before) OnPlaceChanged.Raise();
}

}  // namespace Code
