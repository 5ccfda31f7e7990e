/*
 * Prepares event data for a reward screen and for analytics. Merging takes two phases: goods that
 * can merge are summed in a RewardTotals while the others go straight to the result, and the
 * totals are appended at the end. Unmerged goods therefore come before merged ones, whatever order
 * they arrived in. The analytics part only reads the event, its schedule and the player's model.
 */
#include "events/events_utils.h"

#include "content/configs/booster_type.h"
#include "events/event_data_model.h"
#include "events/events_observer.h"
#include "foundation/time/time_provider.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/feature_events.h"

namespace Code {
namespace {

/// The sums of the goods that merge.
class RewardTotals {
public:
    /// False for a good that does not merge.
    bool TryAdd(const Ref<ICurrency>& good) {
        if (good.Is<Coins>()) {
            _coins += good->Amount();
        } else if (good.Is<Ticket>()) {
            _tickets += good->Amount();
        } else if (const auto points = good.As<EventPoints>()) {
            // Points are summed per event type, since points of different events are not
            // interchangeable.
            _points[points->EventType()] += points->Amount();
        } else if (const auto booster = good.As<BoosterCurrency>()) {
            AddBooster(*booster);
        } else if (const auto badge = good.As<BadgeReward>()) {
            // Badges do not add up: of each id the highest tier is kept, so tiers 1, 3 and 2 leave
            // 3. On a tie the first one stays.
            Ref<BadgeReward>& best = _badges[badge->BadgeID];
            if (!best || badge->Tier > best->Tier) best = badge;
        } else {
            return false;
        }
        return true;
    }

    // Sums of zero are left out, so that the screen shows no empty rewards.
    void AppendTo(List<Ref<ICurrency>>& rewards) const {
        if (_coins > 0) rewards.Add(New<Coins>(_coins));
        if (_tickets > 0) rewards.Add(New<Ticket>(_tickets));
        for (const auto& [type, points] : _points) {
            if (points > 0) rewards.Add(New<EventPoints>(type, points));
        }
        for (int type = 0; type < BoosterCount; ++type) {
            if (_boosters[type] > 0) rewards.Add(New<BoosterCurrency>(static_cast<BoosterType>(type), _boosters[type]));
        }
        rewards.AddRange(_badges.Values());
    }

private:
    void AddBooster(BoosterCurrency& booster) {
        // This check has to come first, because SelectedOption is used as an index into Data right
        // after it.
        if (!BoosterCurrencyProcessor::ValidateOption(booster)) return;
        const BoosterCurrencyData& option = booster.Data[booster.SelectedOption];
        if (_boosters.HasIndex(static_cast<int>(option.BoosterType))) _boosters[option.BoosterType] += option.Amount;
    }

    int _coins = 0;
    int _tickets = 0;
    Dictionary<EventDataType, int> _points;
    // Filled with zeros up front, so that a booster type's number serves as its index here and in
    // AppendTo.
    List<int> _boosters = List<int>::Filled(BoosterCount);
    Dictionary<std::string, Ref<BadgeReward>> _badges;
};

}  // namespace

// Given 50 coins, a good that does not merge and 30 coins, it appends that good and then 80 coins.
// Rewards that were in allRewards before the call are not merged.
void EventsUtils::CombineRewards(List<Ref<ICurrency>>& allRewards, const List<Ref<ICurrency>>& rewardsToAdd,
                                 CurrencyProcessor& currencyProcessor) {
    RewardTotals totals;
    for (const Ref<ICurrency>& reward : rewardsToAdd) {
        const auto safe = reward.As<SafeReward>();
        // A safe reward is merged as the good that the processor gives for it. If that good does
        // not merge, the original reward is added, not its replacement.
        if (!totals.TryAdd(safe ? currencyProcessor.GetSafeReward(safe) : reward)) allRewards.Add(reward);
    }
    totals.AppendTo(allRewards);
}

CommonEventAnalyticsData EventsUtils::GetCommonData(const IGameEvent& event, PlayerDataController& playerData,
                                                    const EventsObserver& observer) {
    const EventDataModel& data = *event.Model();
    const int end = observer.GetEventActivationByRemoteId(event.RemoteID).EndSeconds;
    const int levels = event.LevelIds().Count();
    // An event without levels reports 0 instead of dividing by zero.
    const float share = levels > 0 ? static_cast<float>(event.CompletedLevelCount()) / static_cast<float>(levels) : 0;
    // Runs are counted under the asset's id, and reported under the asset's name.
    const int runsBefore = data.id.empty() ? 0 : playerData.Model().CompletedGameEventIds.GetOr(data.id);
    // Figures are cut to whole numbers: 150 seconds left make 2 minutes, and 3 of 8 levels make 37
    // percent. The run in progress counts too, so two completed runs give number 3.
    return {.EventName = data.name,
            .Timer = (end - TimeProvider::GetCachedTimestamp()) / SecondsPerMinute,
            .EventNum = runsBefore + 1,
            .Progress = static_cast<int>(share * 100)};
}

}  // namespace Code
