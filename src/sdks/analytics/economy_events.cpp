/*
 * Sends the events of the game's economy: currencies, consumables, boosters, purchases, rewards
 * and the pop-ups around them. Each method names its parameters and passes them to the sink,
 * mostly directly. Currency gains go through `TrackCurrency`, which also raises a signal for
 * listeners inside the game, and consumables go through `TrackConsumable`. Enumerations become
 * text through tables in the order of their values, and a value outside its table throws before
 * its event is sent.
 */
#include "sdks/analytics/economy_events.h"

#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

// A function pointer carries no default arguments, so events without parameters have to pass empty
// braces.
constexpr auto Send = AnalyticsSink::Send;

Static<Event<int>> currencyTransaction;

void CheckPlace(std::string_view place) {
    // A missing place is reported but does not stop the caller: the event still goes out, with the
    // empty place in it.
    if (place.empty()) CrashReporting::LogAndReport("No place set in currency");
}

void TrackCurrency(std::string_view eventName, std::string_view place, int amount) {
    CheckPlace(place);
    Send(eventName, {{"category", place}, {"value", amount}});
    // Raised even when the sink mutes the event, since `Send` then simply returns. Listeners get
    // the bare number and cannot tell coins or tickets from seconds.
    currencyTransaction->Raise(amount);
}

void TrackConsumable(std::string_view itemId, std::string_view source, int value, int balance) {
    // Stricter than `CheckPlace`: without a source nothing is sent.
    if (source.empty()) return Log::Error("Source is empty");
    Send("consumables", {{"source", source}, {"item_id", itemId}, {"value", value}, {"cons_balance", balance}});
}

std::string_view PriceType(bool byCoins) {
    return byCoins ? "coins" : "ad";
}

}  // namespace

Event<int>& EconomyEvents::OnCurrencyTransaction() {
    return *currencyTransaction;
}

void EconomyEvents::SendTrackCoins(std::string_view place, int amount) {
    TrackCurrency("coins_currency", place, amount);
}

void EconomyEvents::SendTrackTickets(std::string_view place, int amount) {
    TrackCurrency("tickets_currency", place, amount);
}

void EconomyEvents::SendTrackInfiniteHeartsTime(std::string_view place, int seconds) {
    // The amount is a duration in seconds here, though it travels under the same "value" key as
    // coins and tickets do.
    TrackCurrency("infinite_hearts_gain", place, seconds);
}

void EconomyEvents::SendTrackMultipleGoldenTilesTime(std::string_view place, int seconds) {
    TrackCurrency("multiple_golden_tiles_gain", place, seconds);
}

void EconomyEvents::SendVirtualResourceTransaction(int amount) {
    // Sends directly and does not raise the currency signal, so a listener of
    // `OnCurrencyTransaction` can call this without setting itself off again.
    Send(AnalyticEventNames::ResourceTransaction, {{"transaction_amount", amount}});
}

void EconomyEvents::SendTicketUsed(std::string_view place) {
    // Shares only the check of the place with the currencies: using a ticket raises no currency
    // signal and sends no amount.
    CheckPlace(place);
    Send("ticket_used", {{"placement", place}});
}

void EconomyEvents::SendBoosterGain(BoosterType boosterType, int value, std::string_view reason) {
    Send("booster_gain", {{"booster_name", AnalyticsName(boosterType)}, {"value", value}, {"reason", reason}});
}

void EconomyEvents::SetLifeForMoneyBalance() {
    // The sink does not queue properties, so this has an effect only once it is initialized.
    AnalyticsSink::SetProperty("life_for_money_balance", true);
}

void EconomyEvents::SendPickaxeConsumables(std::string_view source, int value, int balance) {
    TrackConsumable("pickaxe", source, value, balance);
}

void EconomyEvents::SendPassEventPointsConsumables(std::string_view source, int value, int balance) {
    TrackConsumable("golden_tile", source, value, balance);
}

void EconomyEvents::SkinPurchase(std::string_view name, bool isShop, bool byCoins, int unlockLevel) {
    Send("skin_bought", {{"skin_name", name},
                         {"source", isShop ? "store" : "preview"},
                         {"price_type", PriceType(byCoins)},
                         {"required_level", unlockLevel}});
}

void EconomyEvents::StoryPurchase(std::string_view name, bool byCoins, int unlockAmount) {
    Send("story_bought", {{"story_name", name}, {"price_type", PriceType(byCoins)}, {"num_stories_req", unlockAmount}});
}

void EconomyEvents::SendCollectionPurchased(std::string_view collectionName, std::string_view buyType,
                                            int conditionAmount) {
    // `buyType` is sent as the caller gives it, whereas skins and stories derive their price type
    // from a flag.
    Send("collection_bought",
         {{"collection_name", collectionName}, {"price_type", buyType}, {"num_levels_req", conditionAmount}});
}

void EconomyEvents::SendRemoteRewardClaimed(std::string_view rewardId, std::string_view rewards) {
    Send("remote_reward_claimed", {{"reward_id", rewardId}, {"reward", rewards}});
}

void EconomyEvents::SendReturnBonusClaim(int bonusGroup, int daysAbsent) {
    Send("return_bonus_claim", {{"bonus_group", bonusGroup}, {"days_absent", daysAbsent}});
}

void EconomyEvents::SendUserDataRestored(int localTotalComplete, int remoteTotalComplete) {
    // The event lists the remote total first, while the method takes the local one first. Both are
    // ints, so a swapped pair would compile unnoticed.
    Send("user_data_restored",
         {{"remote_total_complete", remoteTotalComplete}, {"local_total_complete", localTotalComplete}});
}

void EconomyEvents::SendBadgeReceived(int badgeCount, std::string_view badgeName, std::string_view badgeMonth,
                                      std::string_view allBadges) {
    Send("event_patch_received",
         {{"current_num", badgeCount}, {"patch_name", badgeName}, {"patch_month", badgeMonth}, {"patches", allBadges}});
}

void EconomyEvents::SendPiggyBank(PiggyBankAction action, int coinsAmount, int timeLeftMinutes, int piggyBankCounter) {
    // The table follows the values of `PiggyBankAction`: 0 gives "top_up" and 3 gives
    // "top_up_error".
    Send("piggy_bank", {{"action", NameIn(action, {"top_up", "available", "open", "top_up_error"})},
                        {"coins_in_pig", coinsAmount},
                        {"refresh_timer", timeLeftMinutes},
                        {"bank_num", piggyBankCounter}});
}

void EconomyEvents::SendUnlimitedLives(bool start, int counter) {
    Send("unlimited_lives", {{"action", start ? "start" : "end"}, {"current_num", counter}});
}

void EconomyEvents::SendEnergyPopup(EnergyEnterType energyEnterType, EnergyResultType energyResultType) {
    // Shares the "pop_up" event with the bank, so `pop_up_id` is what tells the two apart.
    Send("pop_up", {{"pop_up_id", "energy_restore"},
                    {"show_reason", NameIn(energyEnterType, {"gallery_panel", "level_enter", "level_restart"})},
                    {"result", NameIn(energyResultType, {"open", "buy_energy_soft", "buy_energy_ad"})}});
}

void EconomyEvents::SendBankPopup(BankEnterType bankEnterType, BankExitType bankExitType, bool isOpen) {
    // Looked up before anything is sent, so an unknown enter type throws without leaving a lone
    // "game_shop_enter" behind.
    const std::string_view reason =
        NameIn(bankEnterType,
               {"main", "game", "no_hearts", "no_energy_hint", "no_energy_spawn", "skins_shop", "stories",
                "collections", "calendar", "travel_event", "gallery", "book_event_early_acceess", "energy_restore"});
    // While the bank is opening, `bankExitType` is not looked at, so any value will do for it
    // then.
    const std::string_view result = isOpen ? "open" : NameIn(bankExitType, {"close", "rewarded", "buy"});
    // Opening sends two events. From "no_hearts" they are "game_shop_enter" and then "pop_up" with
    // the reason "no_hearts" and the result "open"; closing sends only the second, with the exit
    // type as its result.
    if (isOpen) Send("game_shop_enter", {});
    Send("pop_up", {{"pop_up_id", "bank"}, {"show_reason", reason}, {"result", result}});
}

void EconomyEvents::SendAdOpportunity() {
    Send("rewarded_ad_opportunity", {});
}

void EconomyEvents::SendBannerLoaded() {
    Send("Banner_loaded", {});
}

}  // namespace Code
