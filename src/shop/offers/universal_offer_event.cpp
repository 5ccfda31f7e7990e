/*
 * Adapts a universal offer to OfferEvent. The view keys are constants of the offer type, so these
 * offers share one set of views, while the price, pictures, goods and the win icon switch come
 * from Data. It also decides how play resumes after a purchase on the lose screen.
 */
#include "shop/offers/universal_offer_event.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/data/universal_offer.h"
#include "events/event_kinds.h"
#include "playerdata/hearts/heart_restorer.h"
#include "sdks/analytics/level_events.h"
#include "shop/offers/offer_views.h"

namespace Code {

REGISTER_EVENT_KIND(UniversalOfferEvent);

Ref<EventDataModel> UniversalOfferEvent::Model() const {
    return Data;
}

const AdvertisedOffer& UniversalOfferEvent::Offer() const {
    return *Data;
}

std::string UniversalOfferEvent::ViewKey(OfferViewType type) const {
    switch (type) {
        case OfferViewType::Gallery: return UniversalOffer::CardViewName;
        case OfferViewType::LivesLost: return UniversalOffer::LivesLostViewName;
        case OfferViewType::Popup: return UniversalOffer::PopupViewName;
    }
    return {};
}

void UniversalOfferEvent::SetupView(OfferViewBase& view, OfferViewType type) {
    if (auto* universal = dynamic_cast<UniversalOfferView*>(&view)) {
        universal->SetupCurrency(*Data, Data->Price, type, *_configs.OffersArtConfig, _currency);
    }
}

Sprite UniversalOfferEvent::IconSprite() const {
    return Data->IngameButtonSprite;
}

List<Ref<ICurrency>> UniversalOfferEvent::Goods() const {
    // Each main reward wraps its currency, so only the inner Reward is taken; the boosters are
    // added as they are. Two main rewards and three boosters give five goods, main rewards first.
    List<Ref<ICurrency>> goods = Data->MainRewards.Select([](const auto& reward) { return reward.Reward; });
    goods.AddRange(Data->Boosters);
    return goods;
}

bool UniversalOfferEvent::ShowsWinIcon() const {
    return Data->ShowWinIcon;
}

void UniversalOfferEvent::RestoreAfterLoseScreenPurchase() {
    // The number of hearts given back is read from the difficulty config, not from the offer that
    // was bought.
    _heartRestorer.RestoreHeartsAndReturnToGameplay(_configs.GameDifficultyConfig->NoHeartsOfferHeartRestore,
                                                    RestoreHeartType::Offer, 1);
}

}  // namespace Code
