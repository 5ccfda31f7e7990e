/*
 * Describes a bank bundle: its product, the goods it holds and how its card is dressed.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "foundation/utils/gradient_colors.h"
#include "levels/data/data_model.h"
#include "playerdata/goods/currency.h"

namespace Code {

// The icon is set separately from the good, so changing Item doesn't change the picture.
struct BankBundleRewardItem {
    Sprite Icon;
    Ref<ICurrency> Item;

    RECORD(Icon, Item);
};

/// A pack of goods in the bank.
struct BankBundle : DataModel {
    std::string Price;  ///< the product identifier
    BankBundleRewardItem LeftItem;
    BankBundleRewardItem RightItem;
    // Unlike the left and right items, these carry no icons of their own in the bundle.
    List<Ref<ICurrency>> Boosters;
    std::string Title;
    bool Sale = false;
    // Kept apart from the Sale flag: setting an amount doesn't turn the flag on.
    int SaleAmount = 0;
    bool Sticker = false;
    std::string StickerTerm;
    GradientColors TopColors;
    GradientColors MainColors;
    Sprite PatternSprite;

    DERIVED_RECORD(DataModel, Price, LeftItem, RightItem, Boosters, Title, Sale, SaleAmount, Sticker, StickerTerm,
                   TopColors, MainColors, PatternSprite);
};

}  // namespace Code
