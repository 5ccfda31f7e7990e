#pragma once

#include "content/configs/window_show_position.h"
#include "events/event_data_model.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

/// What every offer with a price has: its rank among competing offers, and where it is advertised.
struct AdvertisedOffer : EventDataModel {
    int Priority = 0;
    List<PriorityPopupData> PopupData;
    bool ShowBannerInNoHearts = false;
    bool ShowInGameIcon = false;
    bool ShowGalleryCardBanner = false;
    Ref<ICurrency> Price;
    List<Ref<ICurrency>> Boosters;
    std::string TitleTerm;
    float Discount = 0;

    DERIVED_RECORD(EventDataModel, Priority, PopupData, ShowBannerInNoHearts, ShowInGameIcon, ShowGalleryCardBanner,
                   Price, Boosters, TitleTerm, Discount);
};

}  // namespace Code
