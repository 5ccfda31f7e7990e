#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "foundation/utils/gradient_colors.h"
#include "levels/data/data_model.h"
#include "playerdata/goods/currency.h"

namespace Code {

/// A pack of goods offered on the lose screen.
struct NoHeartsOfferData : DataModel {
    std::string Price;  ///< the product identifier
    Ref<ICurrency> Currency;
    List<Ref<ICurrency>> Boosters;
    std::string Title;
    GradientColors TopColors;
    GradientColors MainColors;
    Sprite CurrencyIcon;

    DERIVED_RECORD(DataModel, Price, Currency, Boosters, Title, TopColors, MainColors, CurrencyIcon);
};

}  // namespace Code
