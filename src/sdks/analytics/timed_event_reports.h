#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytics_parameters.h"

namespace Code {

class EventsObserver;
class LevelContext;
class PlayerDataController;
struct CommonEventAnalyticsData;
struct DiggingEventMainAnalyticsData;

/// The parameters that come from the event schedule.
class TimedEventReports : public Service {
public:
    AnalyticsParameters LeagueBlock() const;
    /// Empty unless the running level belongs to an event.
    AnalyticsParameters LevelEventBlock() const;
    /// Nothing, and a logged error, without a source.
    std::optional<AnalyticsParameters> DiggingBlock(const DiggingEventMainAnalyticsData& data) const;
    bool CanBeRepeated(const std::string& remoteId) const;

private:
    std::optional<CommonEventAnalyticsData> LevelEventData() const;

    PlayerDataController& _playerData = Inject();
    EventsObserver& _events = Inject();
    LevelContext& _level = Inject();
};

}  // namespace Code
