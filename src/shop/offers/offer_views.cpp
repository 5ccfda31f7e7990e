/*
 * Turns the data of three kinds of offer into calls on the view they share, and registers a
 * template of each kind for each of the three places. A template builds its view for one place;
 * `Setup` then fills in the frame, the pictures and the goods for one offer. Goods travel as lists
 * of `OfferGoodCell`, main goods apart from boosters, and `ShowGoods` puts them in two rows.
 * `SetupCurrency` runs `Setup` first and then writes a price in coins or tickets.
 */
#include "shop/offers/offer_views.h"

#include "content/configs/offers_art_config.h"
#include "content/data/offer.h"
#include "content/data/pass_event_offer.h"
#include "content/data/universal_offer.h"
#include "playerdata/goods/goods.h"

namespace Code {
namespace {

/// Which of the pack's boosters each layout shows, by the cell of the booster row.
List<int> BoostersShown(RewardsType layout) {
    // The numbers are positions in the pack's booster list, not amounts. A layout not named here,
    // such as `DoubleItems`, shows no booster even if the pack lists some.
    switch (layout) {
        case RewardsType::SingleItemTwoBoosters:
        case RewardsType::TwoItemsTwoBoosters: return {0, 1};
        case RewardsType::SingleItemThreeBoosters:
        case RewardsType::TwoItemsThreeBoosters: return {0, 1, 2};
        case RewardsType::ThreeBoosters: return {0};
        default: return {};
    }
}

/// A pack's main good: a booster shows its own picture, anything else the offer picture of its kind.
OfferGoodCell PackItem(const Ref<ICurrency>& item, const OffersArtConfig& art, RewardsType layout) {
    // An empty cell has no good, and `ShowGoods` hides such a cell.
    if (!item) return {};
    // Only coins count in bare figures: a booster reads "x2", as the boosters beside it do; a pack of two main goods
    // alone gives a booster among them its figure bare on its picture.
    if (item.Is<BoosterCurrency>()) return {.Good = item, .UseX = layout != RewardsType::DoubleItems};
    // A kind with no entry in `RewardSprites` leaves the sprite empty, so the cell falls back to
    // the good's usual picture.
    return {.Good = item, .CustomSprite = art.RewardSprites.GetOr(item->RewardType()), .UseX = !item.Is<Coins>()};
}

// Positions past the end of the list and empty entries are skipped, so the row closes up: boosters
// A, none, B with positions 0, 1, 2 give two cells, A and B. The cells keep the default `UseX`, so
// amounts read "x2".
List<OfferGoodCell> FirstBoosters(const List<Ref<ICurrency>>& boosters, const List<int>& shown) {
    List<OfferGoodCell> cells;
    for (const int index : shown) {
        if (const Ref<ICurrency> booster = boosters.GetOr(index)) cells.Add({.Good = booster});
    }
    return cells;
}

// For the kinds of offer that have no layout to choose by: a fourth booster in their data is not
// shown.
List<int> FirstThree() {
    return {0, 1, 2};
}

}  // namespace

// The name picks both the class and the place, so `Setup` has to be given the same `OfferViewType`
// that the template was built with.
REGISTER_TEMPLATE_AS(OfferView, "StarterPackCardView", [](OfferView& view) { view.Build(OfferViewType::Gallery); });
REGISTER_TEMPLATE_AS(OfferView, "StarterPackLivesLostView",
                     [](OfferView& view) { view.Build(OfferViewType::LivesLost); });
REGISTER_TEMPLATE_AS(OfferView, "StarterPackPopupView", [](OfferView& view) { view.Build(OfferViewType::Popup); });
REGISTER_TEMPLATE_AS(UniversalOfferView, UniversalOffer::CardViewName,
                     [](UniversalOfferView& view) { view.Build(OfferViewType::Gallery); });
REGISTER_TEMPLATE_AS(UniversalOfferView, UniversalOffer::LivesLostViewName,
                     [](UniversalOfferView& view) { view.Build(OfferViewType::LivesLost); });
REGISTER_TEMPLATE_AS(UniversalOfferView, UniversalOffer::PopupViewName,
                     [](UniversalOfferView& view) { view.Build(OfferViewType::Popup); });
REGISTER_TEMPLATE_AS(PassEventOfferView, "PassEventOfferCardView",
                     [](PassEventOfferView& view) { view.Build(OfferViewType::Gallery); });
REGISTER_TEMPLATE_AS(PassEventOfferView, "PassEventOfferLivesLostView",
                     [](PassEventOfferView& view) { view.Build(OfferViewType::LivesLost); });
REGISTER_TEMPLATE_AS(PassEventOfferView, "PassEventOfferPopupView",
                     [](PassEventOfferView& view) { view.Build(OfferViewType::Popup); });

// The right item counts only beside a left one, so a pack with just a right item shows no main
// good. `items` therefore holds none, one or two cells, and its count keeps the outline colour to
// the main goods and off the boosters.
void OfferView::Setup(const Offer& data, OfferViewType viewType, const OffersArtConfig& art,
                      CurrencyProcessor& currency) {
    SetupFrame(data, viewType);
    // The pack shows the picture that its icon above the board wears, on its popup, its card and its banner alike.
    SetMainArt(data.IngameSprite);
    SetGradient(data.TopGradientColor, data.BotGradientColor);
    List<OfferGoodCell> items;
    if (data.LeftItem) items.Add(PackItem(data.LeftItem, art, data.RewardsType));
    if (data.LeftItem && data.RightItem) items.Add(PackItem(data.RightItem, art, data.RewardsType));
    ShowGoods(items, FirstBoosters(data.Boosters, BoostersShown(data.RewardsType)), currency);
    SetRaysColor(data.BgRaysColor);
    SetTextsOutlineColor(data.FontOutlineColor, items.Count());
}

// `Setup` writes no price, so a caller that uses it alone has to fill the button by other means,
// such as `SetPrices`.
void OfferView::SetupCurrency(const Offer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                              const OffersArtConfig& art, CurrencyProcessor& currency) {
    Setup(data, viewType, art, currency);
    SetupPrice(price, data.Discount);
}

void UniversalOfferView::Setup(const UniversalOffer& data, OfferViewType viewType, const OffersArtConfig& art,
                               CurrencyProcessor& currency) {
    SetupFrame(data, viewType);
    // Each place has a picture of its own in the data, and the ribbon goes on the popup alone.
    switch (viewType) {
        case OfferViewType::Popup:
            SetMainArt(data.PopupSprite);
            SetRibbon(data.PopupRibbonSprite);
            break;
        case OfferViewType::LivesLost: SetMainArt(data.NoLivesSprite); break;
        case OfferViewType::Gallery: SetMainArt(data.CardSprite); break;
    }
    // The same colour at both ends makes a flat fill.
    if (viewType != OfferViewType::Popup) SetGradient(data.BottomPanelColor, data.BottomPanelColor);
    SetupRewards(data, art, currency);
    Translate();
}

void UniversalOfferView::SetupRewards(const UniversalOffer& data, const OffersArtConfig& art,
                                      CurrencyProcessor& currency) {
    List<OfferGoodCell> cells;
    for (const UniversalOfferCurrencyData& reward : data.MainRewards) {
        // An empty reward takes no cell, and the lines below read its type without another check.
        if (!reward.Reward) continue;
        OfferGoodCell cell{
            .Good = reward.Reward, .UseX = reward.UseXForRewardText, .Scale = reward.Scale, .UseGlow = reward.UseGlow};
        // The offer's own picture wins, even for a booster. Otherwise a booster keeps an empty
        // sprite and shows its usual picture, while other goods look theirs up in the config. A
        // missing picture is only logged: the cell is still added and falls back to the usual one.
        if (reward.UseCustomSprite) {
            cell.CustomSprite = reward.CustomSprite;
            if (!cell.CustomSprite)
                Log::Error(Format("No custom sprite for {0} in offer data", reward.Reward->RewardType()));
        } else if (!reward.Reward.Is<BoosterCurrency>()) {
            // Event points are looked up by their event, since the reward type alone does not tell
            // one event's points from another's. For any other good `points` is null and the
            // reward type is the key.
            const Ref<EventPoints> points = reward.Reward.As<EventPoints>();
            cell.CustomSprite = points ? art.EventPointsSprites.GetOr(points->EventType())
                                       : art.RewardSprites.GetOr(reward.Reward->RewardType());
            if (!cell.CustomSprite) Log::Error(Format("No sprite for {0} in config", reward.Reward->RewardType()));
        }
        cells.Add(cell);
    }
    ShowGoods(cells, FirstBoosters(data.Boosters, FirstThree()), currency);
}

void UniversalOfferView::SetupCurrency(const UniversalOffer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                                       const OffersArtConfig& art, CurrencyProcessor& currency) {
    Setup(data, viewType, art, currency);
    SetupPrice(price, data.Discount);
}

void PassEventOfferView::Setup(const PassEventOffer& data, OfferViewType viewType, CurrencyProcessor& currency) {
    SetupFrame(data, viewType);
    SetMainArt(data.IngameSprite);
    // The order here is the order on show. Coins read bare and the rest with an "x": 500 coins and
    // 3 tickets give "500" and "x3". A reward the pack lacks still gets a cell here, which
    // `ShowGoods` hides.
    const List<OfferGoodCell> goods{
        {.Good = data.CoinsReward, .UseX = false}, {.Good = data.TicketsReward}, {.Good = data.EventPointsReward}};
    ShowGoods(goods, FirstBoosters(data.Boosters, FirstThree()), currency);
    Translate();
}

// The art config has no name because these goods set no custom sprite; the parameter keeps the
// signature in line with the other two views.
void PassEventOfferView::SetupCurrency(const PassEventOffer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                                       const OffersArtConfig&, CurrencyProcessor& currency) {
    Setup(data, viewType, currency);
    SetupPrice(price, data.Discount);
}

}  // namespace Code
