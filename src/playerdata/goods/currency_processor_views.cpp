/*
 * Turns a good into the picture, amount and label that a view draws. GetViewData resolves the good
 * and either fills the data on the spot or passes it to a coroutine that waits for an asset. The
 * coroutines fill in what they know first and add the rest once the asset is there, so a failed
 * load still yields usable data, with less in it. AmountLabel works later, from the finished data
 * alone.
 */
#include "content/assets/asset_provider.h"
#include "content/configs/collections_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/travel_energy_config.h"
#include "content/data/badge.h"
#include "content/data/golden_tile_skin.h"
#include "content/data/level_collection.h"
#include "content/data/skin.h"
#include "engine/text/localization.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/tickets_controller.h"
#include "states/level/golden_tile_skin_controller.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {
namespace {

std::string Tagged(TextSpriteID icon, int amount) {
    return TextSpriteIds::Amount(icon, amount);
}

}  // namespace

Promise<CurrencyViewData> CurrencyProcessor::GetViewData(const Ref<ICurrency>& currency) {
    const Ref<ICurrency> good = ResolveOrdinary(currency);
    if (const auto points = good.As<EventPoints>()) return GetEventPointsViewData(points);
    if (const auto badge = good.As<BadgeReward>()) return GetBadgeViewData(badge);
    if (const auto collection = good.As<CollectionReward>()) return GetCollectionViewData(collection->CollectionID);
    if (const auto skin = good.As<SkinReward>()) return GetSkinViewData(skin->SkinId());

    const int amount = good->Amount();
    // Goods with no branch below, such as a StoryReward or a FreePrice, keep these defaults: no
    // sprite, amount 0 and RewardType::None.
    CurrencyViewData data;
    if (good.Is<Coins>()) {
        data = {_coins.GetCoinsSprite(), amount, Tagged(TextSpriteID::Coin, amount), RewardType::Coins};
    } else if (good.Is<Ticket>()) {
        data = {_tickets.GetTicketSprite(), amount, Tagged(TextSpriteID::Ticket, amount), RewardType::Ticket};
    } else if (good.Is<EventEnergy>()) {
        data = {_configs.TravelEnergyConfig->EnergySprite, amount, Tagged(TextSpriteID::Ticket, amount),
                RewardType::EventEnergy};
    } else if (const auto booster = good.As<BoosterCurrency>()) {
        data = _boosters.GetViewData(*booster);
    }
    // Nothing was awaited on this path, so the promise is already resolved and callers can treat
    // both paths alike.
    return Promise<CurrencyViewData>::Resolved(data);
}

// The parameter is taken by value, as in the coroutines below: a reference could dangle once the
// function is suspended and its caller has returned.
Promise<CurrencyViewData> CurrencyProcessor::GetEventPointsViewData(Ref<EventPoints> points) {
    // Tournament points end with just these fields, and so do pass points when the active skin
    // fails to load: they have an amount but neither sprite nor label.
    CurrencyViewData data{
        .Amount = points->Amount(), .RewardType = RewardType::EventPoints, .EventType = points->EventType()};
    if (data.EventType == EventDataType::DiggingEvent) {
        data.Sprite = _configs.CurrencyConfig->PickaxeRewardIcon;
        data.Label = Tagged(TextSpriteID::Pickaxe, data.Amount);
    } else if (data.EventType == EventDataType::PassEvent) {
        if (const Ref<GoldenTileSkin> skin = co_await _assets.Load<GoldenTileSkin>(_goldenTileSkin.ActiveSkin)) {
            data.Sprite = skin->Reward;
            data.Label = Tagged(skin->TextSpriteID, data.Amount);
        }
    }
    co_return data;
}

Promise<CurrencyViewData> CurrencyProcessor::GetBadgeViewData(Ref<BadgeReward> reward) {
    CurrencyViewData data{.Amount = 1, .RewardType = RewardType::Badge};
    // A badge that is not available offline is not waited for; the view gets the data without
    // picture or name.
    if (!_assets.IsAssetAvailableOffline(reward->BadgeID)) co_return data;
    if (const Ref<Badge> badge = co_await _assets.Load<Badge>(reward->BadgeID)) {
        // The tier serves as a number for both the sprite and the term, so the picture and the
        // name belong to the same tier.
        const int tier = static_cast<int>(reward->Tier);
        data.Sprite = badge->GetSprite(tier);
        data.Label = Localization::Translate(badge->GetTerm(tier));
    }
    co_return data;
}

Promise<CurrencyViewData> CurrencyProcessor::GetCollectionViewData(std::string id) {
    // The default icon is set before anything can fail. It stays if the asset cannot be loaded, or
    // if the collection has no RewardImage of its own; in the first case the amount also stays 0.
    CurrencyViewData data{.Sprite = _configs.CollectionsConfig->DefaultRewardIcon,
                          .RewardType = RewardType::Collection};
    if (!_assets.CanLoadAsset(id)) co_return data;
    if (const Ref<LevelCollection> collection = co_await _assets.Load<LevelCollection>(id)) {
        data.Amount = collection->Levels.Count();
        if (collection->RewardImage) data.Sprite = collection->RewardImage;
        data.Label = Localization::Translate(collection->Term);
    }
    co_return data;
}

Promise<CurrencyViewData> CurrencyProcessor::GetSkinViewData(std::string id) {
    CurrencyViewData data{.Amount = 1, .RewardType = RewardType::Skin};
    if (const Ref<Skin> skin = co_await _assets.Load<Skin>(id)) {
        // A second wait: the skin holds a reference to its icon, not the sprite itself. The sprite
        // stays empty if the skin did not load.
        data.Sprite = co_await _assets.LoadSprite(skin->ShopIconRef);
    }
    co_return data;
}

std::string AmountLabel(const CurrencyViewData& data) {
    // Goes by RewardType and Amount and leaves data.Label alone. A collection of 24 levels reads
    // "24", where a booster with the same amount reads "x24".
    switch (data.RewardType) {
        case RewardType::InfiniteHearts:
        case RewardType::MultiplyGoldenTiles:
        case RewardType::EventInfiniteEnergy: return NumberExtensions::ToTimerShort(data.Amount);
        case RewardType::Collection: return Format("{0}", data.Amount);
        // A badge has no count, being one of a kind: it is named, so that it does not stand among the goods as a bare
        // picture or as "x1".
        case RewardType::Badge: return Localization::Translate("rewards_tab.badge_title");
        default: return AmountText(data.RewardType, data.Amount);
    }
}

}  // namespace Code
