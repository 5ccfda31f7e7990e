/*
 * Puts the config's bundles among the lose screen's offers and carries one from its card to its
 * purchase. FollowConfig registers or removes them when the switch changes; a registered offer
 * later calls back to build its card, whose click grants the goods. The single _spawnedView links
 * these steps: the spawn sets it, the click reads it and the cleanup empties it.
 * ButtonsBlockedInEndState, which other purchases on the lose screen use as well, keeps a second
 * click out while the goods fly.
 */
#include "shop/offers/no_hearts_offers.h"

#include "content/assets/asset_provider.h"
#include "content/assets/game_assets.h"
#include "content/configs/bank_config.h"
#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/timer_mode_config.h"
#include "content/data/no_hearts_offer_data.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "foundation/pools/object_pool.h"
#include "levels/level_type.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "states/level/lose/game_lost_offers.h"
#include "ui/rewards/reward_animator.h"

namespace Code {
namespace {

// Registration, removal and the lookup of an offer's place in order must use the same type.
constexpr GameLostOfferType OfferType = GameLostOfferType::NoHeartsOffers;

// An offer is removed by the ID it was added with, so both calls build it here: "a" gives
// "bank_offer_a".
std::string OfferId(const std::string& dataId) {
    return "bank_offer_" + dataId;
}

/// Such as "300_coins_2_booster_Hint".
std::string ContentText(const NoHeartsOfferData& data) {
    // A currency other than Ticket is written as coins.
    std::string text = Format("{0}_{1}", data.Currency->Amount(), data.Currency.Is<Ticket>() ? "tickets" : "coins");
    for (const Ref<ICurrency>& good : data.Boosters) {
        const Ref<BoosterCurrency> booster = good.As<BoosterCurrency>();
        if (!booster) continue;
        const int amount = booster->Amount();
        // Entries follow the list's order and are not merged: 5 tickets with 1 Hint and then 2
        // Hint give "5_tickets_1_booster_Hint_2_booster_Hint".
        text += Format("_{0}_booster_{1}", amount, CurrencyProcessor::GetBoosterType(booster));
    }
    return text;
}

}  // namespace

REGISTER_SERVICE(NoHeartsOffers);

void NoHeartsOffers::FollowConfig() {
    const BankConfig& config = *_configs.BankConfig;
    // The exchange stores the new switch and compares the old one, so work is done on a change
    // alone. From the initial false, a first call with the switch on adds the offers, a second
    // with it still on returns here, and a first call with it off has nothing to remove.
    if (std::exchange(_offersWereActive, config.IsNoHeartsOffersEnabled) == config.IsNoHeartsOffersEnabled) return;
    if (config.IsNoHeartsOffersEnabled) return AddOffers();
    for (const std::string& id : config.NoHeartsOffers) _activeOffers.RemoveOffer(OfferId(id), OfferType);
}

void NoHeartsOffers::AddOffers() {
    const List<std::string>& ids = _configs.BankConfig->NoHeartsOffers;
    for (int i = 0; i < ids.Count(); ++i) {
        // An id without data is skipped but still uses up its index: of three ids with the second
        // missing, the offers get BankOfferIndex 0 and 2.
        const Ref<NoHeartsOfferData> data = _gameAssets.NoHeartsOfferData.GetOr(ids[i]);
        if (!data) continue;
        _activeOffers.AddOffer({
            .CreateViewFunction = [this, data](Ref<GameLostOffer> offer,
                                               Handle<Node> parent) { return SpawnOfferView(offer, parent, data); },
            .CleanupViewFunction = [this](Ref<GameLostOffer>) { RemoveOfferView(); },
            .ID = OfferId(ids[i]),
            .HistoryID = ContentText(*data),
            .Type = OfferType,
            .BankOfferIndex = i,
        });
    }
}

Promise<Handle<Node>> NoHeartsOffers::SpawnOfferView(Ref<GameLostOffer> offer, Handle<Node> parent,
                                                     Ref<NoHeartsOfferData> data) {
    // Taken before the first wait, so that both loads are tied to the use of the panel that asked
    // for the card, not to a later one.
    const Owner screen = parent->CurrentUse();
    const auto cardTemplate = co_await _assets.LoadTemplate<NoHeartsOfferCurrencyView>().While(screen);
    List<Sprite> icons;
    for (const Ref<ICurrency>& booster : data->Boosters) {
        icons.Add((co_await _currency.GetViewData(booster).While(screen)).Sprite);
    }

    const bool isHearts = !EcsExtensions::IsEventEnergy(_level);
    // From here to the return nothing waits, so neither a click nor a cleanup meets a card that is
    // half set up.
    _spawnedView = ObjectPool::CreatePoolAndSpawn(cardTemplate, parent, Vector2(0, 0));
    _spawnedView->SetupBubbleView(isHearts, EcsExtensions::IsCommonKeysEvent(_level));
    _spawnedView->Setup(*data, icons, _variables.OfferHeartsRestore, offer->BankOfferIndex, isHearts);
    if (_level.hasGameplayType() && _level.GameplayType() == LevelGameplayType::TimerMode)
        _spawnedView->ShowTimeGiven(static_cast<int>(_configs.TimerModeConfig->PriceTimeRestoreSeconds));
    _spawnedView->OnClick.Connect(_spawnedView->CurrentUse(), [this, data] { OnGameLostOfferClick(data); });
    // The show event carries the offer's place in order; the click and purchase events carry the
    // card's Index.
    SendOffer(*data, OfferViewAction::Show, _activeOffers.GetOfferPlaceInOrder(offer->Type));
    co_return _spawnedView->Self();
}

void NoHeartsOffers::RemoveOfferView() {
    ObjectPool::Recycle(std::exchange(_spawnedView, nullptr));
}

Promise<> NoHeartsOffers::OnGameLostOfferClick(Ref<NoHeartsOfferData> data) {
    // The flag is raised in the same step that tests it. A click that finds it raised leaves it
    // for its holder to lower.
    if (std::exchange(_variables.ButtonsBlockedInEndState, true)) co_return;

    SendOffer(*data, OfferViewAction::Click, _spawnedView->Index);
    SendOffer(*data, OfferViewAction::Purchase, _spawnedView->Index);
    auto& counts = _playerData.Model().OfferPurchaseCounts;
    counts.Set(data->ID(), counts.GetOr(data->ID()) + 1);

    List<Ref<ICurrency>> goods{data->Currency};
    goods.AddRange(data->Boosters);
    const Ref<RewardAnimator> animator = _animator.Resolve<RewardAnimator>();
    List<Promise<>> flights;
    for (const Ref<ICurrency>& good : goods) {
        // The place is written first, so that Add receives a good already marked with its source.
        // Goods are granted here, ahead of the flights, so a lose screen closed midway does not
        // cost the player any of them.
        good->SetPlace("inapp_" + data->Price);
        _currency.Add(good);
        flights.Add(animator->AnimateReward(good, _spawnedView->Self().Position(), !_level.hasLevelId()));
    }
    // The flights outlive the card. Once the card has gone, so has its lose screen: nothing is left to resume, but
    // the buttons must not stay blocked.
    const Owner card = _spawnedView->CurrentUse();
    co_await Promises::All(flights);

    _variables.ButtonsBlockedInEndState = false;
    if (card.IsAlive()) _restorer.Resolve<HeartRestorer>()->NoHeartsOfferRestoreAndReturnToGameplay();
}

void NoHeartsOffers::SendOffer(const NoHeartsOfferData& data, OfferViewAction action, int priority) {
    _analytics.SendOffer(data.name, data.ID(), {}, action, "no_hearts_window", OfferViewReason::NoHearts, 0, "", "",
                         "no_hearts_bundle", priority);
}

}  // namespace Code
