#pragma once

#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class PlayerDataController;
class TimeProvider;
struct LeagueBotData;
struct LeaguesBotNamesConfig;
struct LeaguesBotsDifficultyParameters;
struct LeaguesEventBotConfig;
struct LeaguesEventData;
struct LeaguesEventProgress;

/// Plays the simulated players of a league's cycle: they are made when it starts, earn points by the hour, faster at
/// weekends, and some answer when the player passes them. Bots stop at the cycle's end.
class LeaguesBotsController : public Service {
public:
    /// The player's place has moved.
    Event<> OnPlaceChanged;

    /// The record is asked for each time, so that a cloud save's new one is followed.
    void Setup(Function<Ref<LeaguesEventProgress>()> progress, Ref<LeaguesEventData> data);
    /// Runs the bots of an active cycle, making them first if there are none.
    void Start();
    /// Counts up to the cycle's end for the last time, and stops.
    void Finish();
    void Dispose() { _tick.End(); }

    void CheckBotsProgress();
    void OnPlayerGotPoints(int oldPoints, int newPoints);
    void RecalculatePlaces();
    void CreateBots(const LeaguesBotNamesConfig& names, const LeaguesEventBotConfig& config);
    /// Throws when the ladder lacks the player's league.
    const LeaguesBotsDifficultyParameters& GetBotsParameters(const LeaguesEventBotConfig& config) const;

    /// What a bot has earned from its last count up to `currentTime`, each day at that day's speed.
    static float GetElapsedPoints(const LeagueBotData& bot, int currentTime);
    static bool IsWeekend(DayOfWeek day) { return day == DayOfWeek::Saturday || day == DayOfWeek::Sunday; }

private:
    Ref<LeaguesEventBotConfig> BotConfig() const;
    Ref<LeaguesBotNamesConfig> NamesConfig() const;

    TimeProvider& _timeProvider = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();

    Function<Ref<LeaguesEventProgress>()> _progress;
    Ref<LeaguesEventData> _data;
    Lifetime _tick;
};

}  // namespace Code
