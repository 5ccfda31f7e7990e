#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytic_service.h"

namespace Code {

class ConfigsProvider;
class EventsObserver;
class LevelUtilsProvider;
class PlayerDataController;
class TimeProvider;

/// Starts the metrics service. It has no user properties, so every event carries a snapshot of the player.
class AppMetricaInitializer : public Service, public IAnalyticService {
public:
    Promise<> Initialize();
    void Send(std::string_view eventName, const AnalyticsParameters& data) override;
    /// Works out the player's number of main levels, if it has not been yet.
    void CountMainLevels();

private:
    void FillProgress(AnalyticsParameters& data);
    void FillBalances(AnalyticsParameters& data) const;
    void FillOrigin(AnalyticsParameters& data) const;

    PlayerDataController& _playerDataController = Inject();
    TimeProvider& _timeProvider = Inject();
    EventsObserver& _eventsObserver = Inject();
    ConfigsProvider& _configsProvider = Inject();
    LevelUtilsProvider& _levelUtilsProvider = Inject();

    bool _initialized = false;
};

}  // namespace Code
