#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class PlayerDataController;
class TimeProvider;
struct BotsDifficultyParameters;
struct GeneratedNamesConfig;
struct TournamentEventBotConfig;
struct TournamentEventProgress;

/// Plays the simulated players of a tournament: made at its start with names of several languages, earning points
/// by the hour, answering the player, and growing keener after good tournaments and calmer after poor ones.
class TournamentBotsController : public Service {
public:
    /// The player's place has moved.
    Event<> OnPlaceChanged;

    /// The record is asked for each time, so that a cloud save's new one is followed.
    void Setup(Function<Ref<TournamentEventProgress>()> progress) { _progress = std::move(progress); }
    void Start();
    void Dispose() { _tick.End(); }

    void CheckBotsProgress();
    void OnPlayerGotPoints(int oldPoints, int newPoints);
    void RecalculatePlaces();
    void CreateBots(const GeneratedNamesConfig& names, const TournamentEventBotConfig& config);
    /// Steps the difficulty of the tournaments to come by the final place.
    void OnCompleteEvent();

private:
    Ref<TournamentEventBotConfig> BotConfig() const;
    const BotsDifficultyParameters& CurrentParameters(const TournamentEventBotConfig& config) const;

    TimeProvider& _timeProvider = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();

    Function<Ref<TournamentEventProgress>()> _progress;
    Lifetime _tick;
};

}  // namespace Code
