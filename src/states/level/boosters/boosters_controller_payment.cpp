// How the player comes by boosters: as a gift at the start, or for coins, a ticket or an ad.

#include "content/configs/ad_placements.h"
#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "ecs/level_context.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/level/bank_state.h"
#include "states/level/boosters/booster_ad_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/merge_state_machine.h"
#include "ui/audio/audio_controller.h"
#include "ui/windows/floating_text_window.h"

namespace Code {
namespace {

// Tags both the spent ticket and the reward for a watched ad, so the two ways of paying carry the
// same placement id.
const std::string& PlaceOf(RewardedPlacementType placement) {
    return RewardedPlacementsNames::PlacementIds.At(placement);
}

}  // namespace

void BoostersController::InitStartBoosters() {
    for (const BoosterType type : BoosterUtils::AllTypes) {
        if (_playerData.Model().BoostersAcquired[type]) continue;
        // The gift comes first and its mark after it, one mark per type, so a second call skips
        // what was given while a type not yet marked still gets its gift.
        Grant(type, ConfigOf(type).StartAmount, InitPlace);
        _playerData.SetStartBoosterAcquired(type);
    }
}

void BoostersController::Grant(BoosterType type, int amount, std::string_view place) {
    const auto reward = BoosterUtils::GetCustomBoosterData(type, amount);
    // The place has to be on the reward before Add, which is handed nothing else that tells where
    // the booster came from.
    reward->SetPlace(place);
    _currencies.Add(reward);
}

void BoostersController::GrantPurchase(BoosterType type, std::string_view place) {
    Grant(type, ConfigOf(type).AddForCurrencyAmount, place);
}

// A coin price climbs with the buys counted in the level's progress and stays at the last step:
// with steps 100, 150, 200 the first buy costs 100, the second 150, the third and later ones 200.
// Without level progress the count is 0, so the first step applies. Prices other than coins ignore
// the steps, and a type with no config entry is free.
Ref<ICurrency> BoostersController::GetBoosterPrice(BoosterType type) const {
    const BoostersConfig& config = *_configs.BoostersConfig;
    const int index = static_cast<int>(type);
    if (!config.BoostersData.HasIndex(index)) return New<FreePrice>();

    const int bought = _level.hasLevelProgress() ? _level.LevelProgress()->BoostersProgressivePrice.GetOr(index) : 0;
    Ref<ICurrency> price = config.DataOf(type).Price;
    for (const BoosterProgressivePrice& steps : config.ProgressivePrices) {
        // A list that a patch has emptied leaves the price as configured.
        if (steps.Booster != type || steps.Price.IsEmpty() || !price.As<Coins>()) continue;
        price = New<Coins>(steps.Price.GetOr(bought, steps.Price.Last()));
    }
    return price;
}

// Reads the configured price directly; the progressive steps replace coins only, so they can't
// turn an ad price into another kind.
bool BoostersController::IsBoosterAdPrice(BoosterType type) const {
    return static_cast<bool>(ConfigOf(type).Price.As<AdPrice>());
}

// True means the booster can be used now, from stock or just bought. An ad price gives false
// without opening the bank, leaving that case to WatchBoosterAd.
bool BoostersController::TrySpendBooster(BoosterType type) {
    return HasBooster(type) || (!IsBoosterAdPrice(type) && TryBuyBooster(type));
}

bool BoostersController::TryBuyBooster(BoosterType type) {
    const Ref<ICurrency> price = GetBoosterPrice(type);
    // Coins still flying to the counter are the player's: a price they cover buys at once, though it stands grey until
    // they land, rather than sending a player who has just paid back to the bank.
    if (!_currencies.IsEnough(price)) {
        _states.Enter<BankState>(BankEnterType::Game);
        return false;
    }
    price->SetPlace("buy_" + ToLower(ToString(type)));
    _currencies.Remove(price);
    _currencies.GetViewData(price).Then(
        this, [this, type](const CurrencyViewData& paid) { ShowText(type, "-" + paid.Label); });
    // Counted only after the price was worked out and taken, so this buy pays the current step and
    // the next one pays the following step.
    CountBoosterUsed(type);
    GrantPurchase(type, "coins");
    _analytics.SendBoosterBuy(type);
    _audio.PlayBoosterPurchased();
    return true;
}

void BoostersController::CountBoosterUsed(BoosterType type) {
    const auto isOfType = [type](const BoosterProgressivePrice& steps) { return steps.Booster == type; };
    // Types without a progressive list aren't counted, as their price doesn't depend on earlier
    // buys.
    if (!_level.hasLevelProgress() || !_configs.BoostersConfig->ProgressivePrices.Any(isOfType)) return;
    List<int>& bought = _level.LevelProgress()->BoostersProgressivePrice;
    // The saved list may be shorter than the set of boosters, so it is sized before it is indexed
    // by type.
    bought.Resize(BoosterCount);
    ++bought[type];
    ShowPrice(type);
}

// Types without a case of their own share the hint placement, so a new booster shows that one
// until it is given a case.
RewardedPlacementType BoostersController::GetPlacementType(BoosterType type) {
    switch (type) {
        case BoosterType::Hammer: return RewardedPlacementType::HammerField;
        case BoosterType::Magnet: return RewardedPlacementType::MagnetField;
        case BoosterType::Bomb: return RewardedPlacementType::BombField;
        case BoosterType::GlobalHint: return RewardedPlacementType::GlobalHintField;
        case BoosterType::LifeDefense: return RewardedPlacementType::LifeDefenseField;
        default: return RewardedPlacementType::HintField;
    }
}

// True means a ticket was spent or an ad was started, not that the booster has arrived: the ad
// grants it later, and only if earned. Tickets are tried before the ads are looked at, so they
// work even with ads disabled.
bool BoostersController::WatchBoosterAd(BoosterType type) {
    if (IsBoosterUnlockedAndHasAmount(type) || !IsBoosterAdPrice(type)) return false;
    if (_playerData.HasTickets()) {
        PayWithTicket(type);
        return true;
    }
    SetAdButtonActive(type, _ads.AdsEnabled());
    if (!_ads.AdsEnabled()) return false;

    const RewardedPlacementType placement = GetPlacementType(type);
    if (!_ads.AdReady(placement)) {
        _boosterAds.CheckAdReady(placement);
        return false;
    }
    _ads.ShowRewardedAd(placement).Then(this, [this, type, placement](bool isEarned) {
        if (isEarned) GrantPurchase(type, PlaceOf(placement));
        // Runs whether or not the reward was earned, since the ad just shown is used up either
        // way.
        _boosterAds.CheckAdReady(placement);
    });
    return true;
}

void BoostersController::PayWithTicket(BoosterType type) {
    const auto ticket = New<Ticket>(1, PlaceOf(GetPlacementType(type)));
    ticket->PlacementType = GetPlacementType(type);
    // The flag spans both the removal of the ticket and the grant, so an early return put between
    // them would leave it set.
    _addingReward = true;
    _currencies.Remove(ticket);
    GrantPurchase(type, "ticket");
    _addingReward = false;

    const auto window = _scene.TryGetObject<FloatingTextWindow>();
    const auto point = ViewportPointAbove(type);
    // The text is only decoration: with no window or no point to show it at, the exchange has
    // already been made.
    if (window && point) window->ShowTicketUse(point->x, point->y);
}

}  // namespace Code
