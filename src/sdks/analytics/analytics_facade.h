#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/booster_events.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/feature_events.h"
#include "sdks/analytics/level_events.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

class AnalyticsStartUp;
class LevelReports;
class LevelSnapshots;
class PlayerDataController;
class TimeProvider;
class TimedEventReports;
enum class AdShowResult;
enum class AdType;
enum class DailyQuestType;
struct AdLevelData;

/// The one door to analytics. Events that need only their arguments are static, and come from the bases, topic by
/// topic; those that read the running level, the player or the event schedule are asked of the service.
class AnalyticsFacade : public Service,
                        public AnalyticsSink,
                        public IBoosterEvents,
                        public EconomyEvents,
                        public FeatureEvents,
                        public LevelEvents,
                        public ShellEvents {
public:
    /// Starts the services one after another, and resolves whether or not they all came up.
    Promise<> Initialize();
    void InitializeConversionData();
    /// Counts the active day, then pushes the user properties and the player id.
    void UpdateUserProperties();
    void RefreshUserProperties();
    void BannerWatchedUpdate();

    void SendLevelStart(bool storyNextStage);
    void SendLevelFinish(LevelEndType levelEndType);
    /// `levels` are the ids of the suggested next levels.
    void SendResultWindow(ResultWindowAction action, bool rewardClicked, const List<std::string>& levels,
                          bool sendLike);
    void LikeLevel();
    void SendBoosterUse(BoosterType boosterType) override;
    void SendBoosterBuy(BoosterType boosterType);
    void SendComboReward(int taps);
    void SendHeartsRestore(RestoreHeartType restoreType, int amount, int cost);

    void SendVideoAdsAvailable(std::string_view placement, const AdLevelData& levelData, AdType adType,
                               std::string_view result);
    void SendVideoAdsStarted(std::string_view placement, AdType adType, const AdLevelData& levelData,
                             std::string_view networkName, std::string_view creativeId, double revenue);
    void SendVideoAdsWatched(std::string_view placement, AdShowResult adShowResult, AdType adType,
                             const AdLevelData& levelData, std::string_view networkName, std::string_view creativeId,
                             double revenue);

    /// `remoteID` is empty for a bundle of the bank; a negative `priority` is left out.
    void SendOffer(std::string_view offerName, std::string_view offerID, std::string_view remoteID,
                   OfferViewAction action, std::string_view placement, OfferViewReason reason, int secondsLeft,
                   const AnalyticsValue& price, const AnalyticsValue& currency, std::string_view offerType,
                   int priority);
    void SendOfferWall(std::string_view offerName, std::string_view remoteID, std::string_view offerType,
                       OfferViewAction action, std::string_view placement, OfferViewReason reason, int secondsLeft,
                       const List<Ref<ICurrency>>& rewards, const AnalyticsValue& price, const AnalyticsValue& currency,
                       int priority, bool isFree);
    void SendDiggingEventEnter(const DiggingEventMainAnalyticsData& data);
    void SendDiggingEventDig(const DiggingEventMainAnalyticsData& data, Vector2Int cellPos, bool isTreasure,
                             std::string_view treasureId, Vector2Int treasureSize);
    void SendDiggingEventClaimReward(const DiggingEventMainAnalyticsData& data, const List<Ref<ICurrency>>& rewards);
    void SendDailyQuestStatus(std::string_view action, DailyQuestType questType);

private:
    void FillAdLevelData(AnalyticsParameters& data, const AdLevelData& levelData) const;
    void SendAdEvent(std::string_view eventName, AnalyticsParameters data, const AdLevelData& levelData) const;

    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    AnalyticsStartUp& _startUp = Inject();
    LevelSnapshots& _snapshots = Inject();
    LevelReports& _levelReports = Inject();
    TimedEventReports& _timedEvents = Inject();
};

}  // namespace Code
