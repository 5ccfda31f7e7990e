#pragma once

#include "content/configs/window_show_position.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

struct ShopSkinData {
    std::string Skin;
    Ref<ICurrency> Price;
    Ref<IConditionData> Condition;
    bool DontShowInNewSkins = false;

    RECORD(Skin, Price, Condition, DontShowInNewSkins);
};

/// The arrow skin of a new player, and what the skin shop offers.
struct SkinsConfig {
    std::string DefaultSkin;
    Sprite ArrowBigSprite;
    List<Sprite> ArrowShadowsBig;  ///< by `ArrowDirection`
    List<ShopSkinData> ShopSkins;
    List<WindowShowPosition> ShowPositions;

    RECORD(DefaultSkin, ArrowBigSprite, ArrowShadowsBig, ShopSkins, ShowPositions);
};

}  // namespace Code
