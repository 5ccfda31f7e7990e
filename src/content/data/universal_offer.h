/*
 * Describes an offer whose rewards and art are all data, so that one set of shared views can show
 * many different offers. The views are named by string constants, and each entry of `MainRewards`
 * pairs a currency with the way it is drawn.
 */
#pragma once

#include "content/data/offer_data.h"
#include "engine/render/sprite.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

// One reward together with its layout, so that scale and height can differ between the rewards of
// one offer.
struct UniversalOfferCurrencyData {
    Ref<ICurrency> Reward;
    float Scale = 1;
    float Ypos = 0;
    bool UseGlow = false;
    bool UseXForRewardText = false;
    bool UseCustomSprite = false;
    Sprite CustomSprite;

    RECORD(Reward, Scale, Ypos, UseGlow, UseXForRewardText, UseCustomSprite, CustomSprite);
};

/// An offer of any goods, shown in shared views with its own art.
struct UniversalOffer : AdvertisedOffer {
    static constexpr const char* CardViewName = "UniversalOfferCardView";
    static constexpr const char* LivesLostViewName = "UniversalOfferLivesLostView";
    static constexpr const char* PopupViewName = "UniversalOfferPopupView";

    bool ShowWinIcon = false;
    List<UniversalOfferCurrencyData> MainRewards;
    Color BottomPanelColor;
    Sprite IngameButtonSprite;
    Sprite CardSprite;
    Sprite NoLivesSprite;
    Sprite PopupSprite;
    Sprite PopupRibbonSprite;

    // A field added above has to be listed here too, or the record does not carry it.
    DERIVED_RECORD(AdvertisedOffer, ShowWinIcon, MainRewards, BottomPanelColor, IngameButtonSprite, CardSprite,
                   NoLivesSprite, PopupSprite, PopupRibbonSprite);

    EventDataType Type() const override { return EventDataType::UniversalOffer; }
};

}  // namespace Code
