/*
 * Grants, charges, tests and reserves goods by unwrapping them and handing them to the controller
 * that keeps their kind. A good first passes through Resolve, which settles a SafeReward on one of
 * its two sides, or through ResolveOrdinary, which also refuses certain kinds; a chain of class
 * tests then picks the receiver. Apart from this, Init joins two event handlers through
 * _pendingTransactions: CountTransaction fills the list and SendTransactions empties it on the
 * timer. Changes raised before Init are not counted.
 */
#include "playerdata/goods/currency_processor.h"

#include "content/configs/booster_type.h"
#include "events/achievements/achievements_controller.h"
#include "foundation/time/time_provider.h"
#include "meta/skins/skins_controller.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/counter.h"
#include "playerdata/goods/event_goods_processor.h"
#include "playerdata/goods/progress_goods_processor.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/economy_events.h"

namespace Code {
namespace {

[[noreturn]] void ThrowUnknownGood() {
    throw std::out_of_range("currency");
}

// The fold joins one class test per kind with "or": for EventEnergy and EventInfiniteEnergy it
// reads Is<EventEnergy>() || Is<EventInfiniteEnergy>().
template <class... Kinds>
bool IsOneOf(const Ref<ICurrency>& good) {
    return (good.Is<Kinds>() || ...);
}

}  // namespace

REGISTER_SERVICE(CurrencyProcessor);

void CurrencyProcessor::Init() {
    // Both are methods, so that an Init again keeps one subscription each and counts no change twice.
    _timeProvider.OnEverySecond.Connect(this, &CurrencyProcessor::SendTransactions);
    EconomyEvents::OnCurrencyTransaction().Connect(this, &CurrencyProcessor::CountTransaction);
}

void CurrencyProcessor::CountTransaction(int delta) {
    // Sizes are summed, not net change: +50 and -20 are stored as 50 and 20 and reported as 70.
    // The lowest int has no positive counterpart, so it is raised by one before std::abs, which
    // would otherwise overflow.
    _pendingTransactions.Add(std::abs(std::max(delta, -INT32_MAX)));
}

void CurrencyProcessor::SendTransactions() {
    if (_pendingTransactions.IsEmpty()) return;
    // The list is emptied before the event is sent, so a change counted during the sending falls
    // into the next batch instead of being lost or sent twice. ChangedCounter does the adding, so
    // a huge sum stops at the largest int.
    const List<int> amounts = std::exchange(_pendingTransactions, {});
    EconomyEvents::SendVirtualResourceTransaction(std::accumulate(amounts.begin(), amounts.end(), 0, ChangedCounter));
}

bool CurrencyProcessor::IsActive(const Ref<ICurrency>& currency) const {
    // Points depend on their own event type and both kinds of energy on the travel event; a good
    // of another class counts as active whatever is running.
    if (const auto points = currency.As<EventPoints>()) return _events.TakesPoints(points->EventType());
    return !IsOneOf<EventEnergy, EventInfiniteEnergy>(currency) || _events.TakesEnergy();
}

Ref<ICurrency> CurrencyProcessor::GetSafeReward(const Ref<SafeReward>& safeReward) {
    // The choice is stored in the shared SafeReward itself, so its Amount, SpriteId and RewardType
    // follow it from here on. It is made afresh at each call, as an event may have started or
    // ended since the last one.
    safeReward->IsSelectedMain = IsActive(safeReward->MainReward);
    return safeReward->Selected();
}

Ref<ICurrency> CurrencyProcessor::Resolve(Ref<ICurrency> currency) {
    while (const auto safe = currency.As<SafeReward>()) currency = GetSafeReward(safe);
    // Tested after the loop, this catches both a null argument and a SafeReward whose chosen side
    // is empty. It loops because a side may itself be a SafeReward.
    if (!currency) ThrowUnknownGood();
    return currency;
}

/// For the operations that make no sense for what only the server grants.
Ref<ICurrency> CurrencyProcessor::ResolveOrdinary(const Ref<ICurrency>& currency) {
    Ref<ICurrency> good = Resolve(currency);
    // The test comes after unwrapping, so wrapping one of these kinds in a SafeReward does not get
    // it past.
    if (IsOneOf<RemoteBadgeReward, UnlockNewDaysReward, AchievementProgressReward, PlayerModelReward>(good)) {
        ThrowUnknownGood();
    }
    return good;
}

void CurrencyProcessor::Add(const Ref<ICurrency>& currency) {
    // Uses Resolve and not ResolveOrdinary, because the kinds that the latter refuses are granted
    // here. A new class of good needs its own branch below, or it ends in the throw.
    const Ref<ICurrency> good = Resolve(currency);
    if (good.Is<Coins>()) {
        _coins.AddCoins(good->Amount(), good->Place());
    } else if (good.Is<Ticket>()) {
        _tickets.AddTickets(good->Amount(), good->Place());
    } else if (const auto booster = good.As<BoosterCurrency>()) {
        _boosters.Add(*booster);
    } else if (const auto points = good.As<EventPoints>()) {
        _events.AddPoints(*points);
    } else if (good.Is<EventEnergy>()) {
        _events.AddEnergy(good->Amount(), good->Place());
    } else if (good.Is<EventInfiniteEnergy>()) {
        _events.AddInfiniteEnergy(good->Amount());
    } else if (const auto skin = good.As<SkinReward>()) {
        _skins.AddGiftedSkin(skin->SkinId());
    } else if (const auto story = good.As<StoryReward>()) {
        _playerData.Model().PurchasedStories.Add(story->StoryID);
        _playerData.Save();
    } else if (const auto collection = good.As<CollectionReward>()) {
        AddCollection(collection->CollectionID);
    } else if (const auto badge = good.As<BadgeReward>()) {
        _progress.AddBadge(*badge);
    } else if (const auto remoteBadge = good.As<RemoteBadgeReward>()) {
        _progress.AddBadge(*remoteBadge);
    } else if (good.Is<UnlockNewDaysReward>()) {
        _playerData.Model().NewLevelHistory.CustomAddDays += good->Amount();
    } else if (const auto achievement = good.As<AchievementProgressReward>()) {
        AddAchievementProgress(achievement);
    } else if (const auto levels = good.As<MarkLevelsCompleteReward>()) {
        _progress.MarkLevelsComplete(*levels);
    } else if (const auto record = good.As<PlayerModelReward>()) {
        _playerData.GiveCurrencyPlayerModel(record->SaveJson);
    } else if (!IsOneOf<AdPrice, FreePrice>(good)) {
        // Being granted an AdPrice or a FreePrice changes nothing, yet it is accepted, unlike a
        // class that no branch knows.
        ThrowUnknownGood();
    }
}

void CurrencyProcessor::AddCollection(const std::string& id) {
    PlayerModel& model = _playerData.Model();
    model.AcquiredCollections.Add(id);
    model.CollectionsProgress.TryAdd(id, New<CollectionProgress>());
    model.CollectionsFromEvents.Add(id);
    // Raised last, so that listeners find all three records of the collection already in the
    // model.
    OnCollectionAdd.Raise();
}

void CurrencyProcessor::AddAchievementProgress(const Ref<AchievementProgressReward>& reward) {
    // Before the controller is initialized the whole reward is handed over to be kept as pending,
    // since progress cannot be added yet.
    if (_achievements.IsInitialized()) {
        _achievements.AddProgress(reward->ID, reward->AddProgress);
    } else {
        _achievements.AddPendingRemoteReward(reward);
    }
}

void CurrencyProcessor::Remove(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (good.Is<Coins>()) {
        // Spending is adding a negative amount: a price of 50 coins becomes AddCoins(-50). Goods
        // without a branch here, AdPrice and FreePrice among them, take nothing from the player.
        _coins.AddCoins(-good->Amount(), good->Place());
    } else if (const auto ticket = good.As<Ticket>()) {
        SpendTickets(*ticket);
    } else if (const auto booster = good.As<BoosterCurrency>()) {
        _boosters.Remove(*booster);
    }
}

void CurrencyProcessor::SpendTickets(const Ticket& ticket) {
    EconomyEvents::SendTicketUsed(ticket.Place());
    _interstitials.SetDelayAfterTicketUse();
    _tickets.AddTickets(-ticket.Amount(), ticket.Place());
    // Raised after the tickets are taken, so listeners that read the balance see the new one. The
    // number passed is positive, though the balance was changed by its negative.
    OnTicketUse.Raise(ticket.PlacementType, ticket.Amount());
}

bool CurrencyProcessor::IsEnough(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (good.Is<Coins>()) return _playerData.Model().Coins >= good->Amount();
    if (good.Is<Ticket>()) return _playerData.Model().Tickets >= good->Amount();
    if (const auto booster = good.As<BoosterCurrency>()) return _boosters.IsEnough(*booster);
    // For what is left, a free price can be met and anything else cannot. An AdPrice therefore
    // gives false: no balance can pay it.
    return good.Is<FreePrice>();
}

void CurrencyProcessor::ReserveAdd(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (const auto booster = good.As<BoosterCurrency>()) return _boosters.ReserveAdd(*booster);
    // Energy is held back without an amount, by the animation mediator, and so does not go through
    // Reserve.
    if (good.Is<EventEnergy>()) return _events.ReserveEnergy();
    Reserve(good, +1);
}

void CurrencyProcessor::ReserveRemove(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (const auto booster = good.As<BoosterCurrency>()) return _boosters.ReserveRemove(*booster);
    Reserve(good, -1);
}

void CurrencyProcessor::Reserve(const Ref<ICurrency>& good, int sign) {
    // The sign lets one function both hold and release: 50 coins give +50 from ReserveAdd and -50
    // from ReserveRemove, so calls must come in pairs. While 50 of a balance of 120 are held,
    // GetShownCoins gives 70. Goods without a counter here are passed over.
    const int amount = sign * good->Amount();
    if (good.Is<Coins>()) {
        _coins.UpdateReservedCoins(amount);
    } else if (good.Is<Ticket>()) {
        _tickets.UpdateReservedTickets(amount);
    } else if (const auto points = good.As<EventPoints>()) {
        _events.ReservePoints(points->EventType(), amount);
    }
}

CurrencyInfo CurrencyProcessor::GetAnalyticsData(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (good.Is<Coins>()) return {ToString(good->Amount()), "coins"};
    if (good.Is<Ticket>()) return {ToString(good->Amount()), "ticket"};
    if (good.Is<AdPrice>()) return {"1", "ad"};
    if (good.Is<FreePrice>()) return {"0", "free"};
    // A good that is no price gives two empty strings rather than an exception.
    return {};
}

void CurrencyProcessor::RollBoosterType(const Ref<BoosterCurrency>& boosterCurrency) {
    BoosterCurrencyProcessor::RollSelectedOption(*boosterCurrency);
}

BoosterType CurrencyProcessor::GetBoosterType(const Ref<BoosterCurrency>& boosterCurrency) {
    // The roll comes first because a booster read from a config starts with Nooption chosen.
    // NoOption is -1 and must not be used as an index, hence the test that follows; if nothing
    // could be chosen, the caller gets BOOSTER_TYPE_ERROR.
    RollBoosterType(boosterCurrency);
    if (boosterCurrency->SelectedOption != BoosterCurrency::NoOption) {
        return boosterCurrency->Data[boosterCurrency->SelectedOption].BoosterType;
    }
    Log::Error("BOOSTER NOT FOUND");
    return BoosterType::BOOSTER_TYPE_ERROR;
}

}  // namespace Code
