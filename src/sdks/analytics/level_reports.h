#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytics_parameters.h"
#include "sdks/analytics/level_events.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class GameVariables;
class LevelContext;
class LevelSnapshots;
class TimedEventReports;
struct GeneralLevelData;

/// The analytics events of a level's start and end, and of its win screen.
class LevelReports : public Service {
public:
    void SendLevelStart();
    void SendLevelFinish(LevelEndType levelEndType);
    void SendResultWindow(ResultWindowAction action, bool rewardClicked, const List<std::string>& levels);

    /// Nothing when no level is fully set up.
    std::optional<AnalyticsParameters> GetLevelFinish(LevelEndType levelEndType) const;

private:
    AnalyticsParameters FinishData(const GeneralLevelData& level, LevelEndType levelEndType) const;
    void SendStoryStage() const;
    AnalyticsParameters SkinBlock() const;
    /// The league, and the calendar day or event that the level belongs to.
    AnalyticsParameters SettingBlock() const;
    std::string Recommendations(const List<std::string>& levels) const;

    LevelSnapshots& _snapshots = Inject();
    TimedEventReports& _timedEvents = Inject();
    LevelContext& _level = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    GameVariables& _variables = Inject();
};

}  // namespace Code
