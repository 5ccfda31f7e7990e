#pragma once

#include "content/configs/booster_type.h"
#include "content/configs/window_show_position.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "events/event_data_model.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

class ChainedOfferPopupView;
class ChainedOfferView;

/// One link of a chain: free or priced, and what it gives.
struct PassOfferLink {
    bool IsFree = false;
    Ref<ICurrency> Price;
    List<Ref<ICurrency>> Rewards;

    RECORD(IsFree, Price, Rewards);
};

/// A chain of links, claimed one after the other while a pass event runs.
struct ChainedPassOffer : EventDataModel {
    int Priority = 0;
    List<PriorityPopupData> PopupData;
    bool ShowBannerInNoHearts = false;
    bool ShowInGameIcon = false;
    bool ShowWinIcon = false;
    bool ShowGalleryCardBanner = false;
    Template<ChainedOfferPopupView> PopupView;
    Template<ChainedOfferView> GalleryView;
    Template<ChainedOfferView> NoLivesView;
    Sprite IngameSprite;
    List<PassOfferLink> Links;
    std::string TitleTerm;
    Sprite NoLivesBg;
    Sprite CardBg;
    Sprite RewardsBg;
    Sprite ArrowsBg;
    Sprite Arrow;
    Sprite GoldenTiles;
    Sprite Coins;
    Sprite Tickets;
    Sprite HintBooster;
    Sprite MagnetBooster;
    Sprite BombBooster;
    Color RewardAmountColor;
    Color PriceTextColor;
    Color LinkBgLightColor;
    Color LinkBgDarkColor;
    Color ButtonBgLightColor;
    Color ButtonBgDarkColor;
    Color ButtonOutlineColor;

    DERIVED_RECORD(EventDataModel, Priority, PopupData, ShowBannerInNoHearts, ShowInGameIcon, ShowWinIcon,
                   ShowGalleryCardBanner, PopupView, GalleryView, NoLivesView, IngameSprite, Links, TitleTerm,
                   NoLivesBg, CardBg, RewardsBg, ArrowsBg, Arrow, GoldenTiles, Coins, Tickets, HintBooster,
                   MagnetBooster, BombBooster, RewardAmountColor, PriceTextColor, LinkBgLightColor, LinkBgDarkColor,
                   ButtonBgLightColor, ButtonBgDarkColor, ButtonOutlineColor);

    EventDataType Type() const override { return EventDataType::ChainedPassOffer; }
    /// The picture of a link's good; none for a kind the chain has no picture of.
    Sprite GetRewardSprite(const Ref<ICurrency>& good) const;
    /// The chain's own picture of a booster of that type; none for a type it has no picture of.
    Sprite BoosterSprite(BoosterType type) const;
};

}  // namespace Code
