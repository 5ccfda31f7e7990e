#pragma once

#include "shop/offers/offer_view_base.h"

namespace Code {

struct Offer;
struct OffersArtConfig;
struct PassEventOffer;
struct UniversalOffer;

/// The starter pack's view: two main goods and the boosters that its layout names, on the pack's own gradient.
class OfferView : public OfferViewBase {
public:
    void Build(OfferViewType use) { OfferViewBase::Build(use, Theme::Berry); }

    void Setup(const Offer& data, OfferViewType viewType, const OffersArtConfig& art, CurrencyProcessor& currency);
    void SetupCurrency(const Offer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                       const OffersArtConfig& art, CurrencyProcessor& currency);
};

/// The universal offer's view: a picture of its own and any main goods, each with its own look.
class UniversalOfferView : public OfferViewBase {
public:
    void Build(OfferViewType use) { OfferViewBase::Build(use, Theme::Sky); }

    void Setup(const UniversalOffer& data, OfferViewType viewType, const OffersArtConfig& art,
               CurrencyProcessor& currency);
    void SetupCurrency(const UniversalOffer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                       const OffersArtConfig& art, CurrencyProcessor& currency);
    void SetupRewards(const UniversalOffer& data, const OffersArtConfig& art, CurrencyProcessor& currency);
};

/// The pass event's offer: coins, tickets and points for the pass, and three boosters.
class PassEventOfferView : public OfferViewBase {
public:
    void Build(OfferViewType use) { OfferViewBase::Build(use, Theme::Sunset); }

    void Setup(const PassEventOffer& data, OfferViewType viewType, CurrencyProcessor& currency);
    void SetupCurrency(const PassEventOffer& data, const Ref<ICurrency>& price, OfferViewType viewType,
                       const OffersArtConfig& art, CurrencyProcessor& currency);
};

}  // namespace Code
