#pragma once

#include "foundation/injection/service.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/goods/goods.h"

namespace Code {

class AchievementsController;
class AssetProvider;
class BoosterCurrencyProcessor;
class CoinsController;
class ConfigsProvider;
class EventGoodsProcessor;
class GoldenTileSkinController;
class InterstitialAdsController;
class PlayerDataController;
class ProgressGoodsProcessor;
class SkinsController;
class TicketsController;
class TimeProvider;

/// The one service through which every good is granted, charged, tested and shown. A `SafeReward` stands for whichever
/// of its goods applies now. Every operation throws `std::out_of_range` for a null good, and all but `Add` do so for
/// the goods that only the server grants.
class CurrencyProcessor : public Service {
public:
    /// Starts summing each second's coin and ticket changes into one analytics event.
    void Init();

    /// Never writes the save at once: a caller that needs the grant on disk saves afterwards.
    void Add(const Ref<ICurrency>& currency);
    /// Does not test `IsEnough`.
    void Remove(const Ref<ICurrency>& currency);
    bool IsEnough(const Ref<ICurrency>& currency);

    /// Holds a granted amount back from its counter, until its icons have landed and `ReserveRemove` releases it.
    void ReserveAdd(const Ref<ICurrency>& currency);
    void ReserveRemove(const Ref<ICurrency>& currency);

    /// Resolves at once unless an asset has to be loaded.
    Promise<CurrencyViewData> GetViewData(const Ref<ICurrency>& currency);
    CurrencyInfo GetAnalyticsData(const Ref<ICurrency>& currency);

    /// False for a good of an event that is not running.
    bool IsActive(const Ref<ICurrency>& currency) const;
    Ref<ICurrency> GetSafeReward(const Ref<SafeReward>& safeReward);
    static BoosterType GetBoosterType(const Ref<BoosterCurrency>& boosterCurrency);
    static void RollBoosterType(const Ref<BoosterCurrency>& boosterCurrency);

    /// Raised with the placement that the tickets stood in for, and their number.
    Event<RewardedPlacementType, int> OnTicketUse;
    Event<> OnCollectionAdd;

private:
    Ref<ICurrency> Resolve(Ref<ICurrency> currency);
    Ref<ICurrency> ResolveOrdinary(const Ref<ICurrency>& currency);

    void AddCollection(const std::string& id);
    void AddAchievementProgress(const Ref<AchievementProgressReward>& reward);
    void SpendTickets(const Ticket& ticket);
    void Reserve(const Ref<ICurrency>& good, int sign);
    void CountTransaction(int delta);
    void SendTransactions();

    Promise<CurrencyViewData> GetEventPointsViewData(Ref<EventPoints> points);
    Promise<CurrencyViewData> GetBadgeViewData(Ref<BadgeReward> reward);
    Promise<CurrencyViewData> GetCollectionViewData(std::string id);
    Promise<CurrencyViewData> GetSkinViewData(std::string id);

    BoosterCurrencyProcessor& _boosters = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    CoinsController& _coins = Inject();
    TicketsController& _tickets = Inject();
    ProgressGoodsProcessor& _progress = Inject();
    SkinsController& _skins = Inject();
    AchievementsController& _achievements = Inject();
    GoldenTileSkinController& _goldenTileSkin = Inject();
    ConfigsProvider& _configs = Inject();
    TimeProvider& _timeProvider = Inject();
    EventGoodsProcessor& _events = Inject();
    InterstitialAdsController& _interstitials = Inject();

    List<int> _pendingTransactions;
};

}  // namespace Code
