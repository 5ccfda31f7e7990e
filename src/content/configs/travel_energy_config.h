/*
 * Gathers the tunable values of travel energy in one plain record: the cap, the refill pace, the
 * prices and the offer popup. It has no logic of its own.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/goods.h"

namespace Code {

// A forward declaration is enough because the class is only named as a template argument below.
class InfiniteEnergyOfferPopupView;

/// The travel event's own energy.
struct TravelEnergyConfig {
    Sprite EnergySprite;
    std::string FullEnergyTerm;
    int MaxEnergy = 0;
    int RestoreDuration = 0;  ///< minutes for one unit
    Ref<EventInfiniteEnergy> InfiniteEnergyReward;
    // Counted in hours, while RestoreDuration above counts minutes, so the two can't be compared
    // without converting.
    int FreeRestoreDuration = 0;  ///< hours between free refills
    Ref<ICurrency> MaxEnergyPrice;
    Ref<ICurrency> OneEnergyPrice;
    Template<InfiniteEnergyOfferPopupView> PopupView;

    RECORD(EnergySprite, FullEnergyTerm, MaxEnergy, RestoreDuration, InfiniteEnergyReward, FreeRestoreDuration,
           MaxEnergyPrice, OneEnergyPrice, PopupView);
};

}  // namespace Code
