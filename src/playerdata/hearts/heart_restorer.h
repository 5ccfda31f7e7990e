#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class CommonKeysViewController;
class ConfigsProvider;
class EventEnergyViewController;
class LevelContext;
class MergeStateMachine;
class PlayerDataController;
class SceneObjectContainer;
enum class HeartRestoreType;
enum class RestoreHeartType;
struct LevelData;

struct LevelHearts {
    int Total = 0;
    bool IsInfinite = false;
};

/// Knows how many lives a level has (hearts, or an event's keys or energy), and gives them back after a loss.
class HeartRestorer : public Service {
public:
    /// Takes how much to restore, how it was paid, and the price.
    using RestoreOverride = Action<HeartRestoreType, RestoreHeartType, int>;

    /// `price` is for the analytics: the amount paid, or 1 for an ad, a ticket or an offer.
    void RestoreHeartsAndReturnToGameplay(HeartRestoreType restoreType, RestoreHeartType restoreHeartType, int price);
    void NoHeartsOfferRestoreAndReturnToGameplay();
    /// While one is set, every restore is handed to it. An empty one clears it.
    void SetRestoreOverride(RestoreOverride action) { _restoreOverride = std::move(action); }

    int GetRestoreAmount(HeartRestoreType restoreType) const;
    int GetEnergyRestoreAmount(HeartRestoreType restoreType) const;
    /// What `NoHeartsOfferRestoreAndReturnToGameplay` gives back now: hearts, an event's keys or its energy, each by
    /// its own settings.
    int OfferRestoreAmount() const;
    LevelHearts GetLevelHearts(const LevelData& levelData) const;
    int GetLevelTotalHearts(const std::string& levelID) const;

private:
    /// These two return the amount given.
    int RestoreEventEnergy(HeartRestoreType restoreType);
    int RestoreHearts(HeartRestoreType restoreType);
    void CountRestore(RestoreHeartType restoreHeartType);
    HeartRestoreType OfferRestoreType() const;

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    LevelContext& _level = Inject();
    SceneObjectContainer& _scene = Inject();
    MergeStateMachine& _machine = Inject();
    AnalyticsFacade& _analytics = Inject();
    EventEnergyViewController& _eventEnergyView = Inject();
    CommonKeysViewController& _keysView = Inject();

    RestoreOverride _restoreOverride;
};

}  // namespace Code
