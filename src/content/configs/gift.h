#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

NAMED_ENUM(GiftSize, Small, Medium, Big, Triple, AMOUNT);

struct GiftSpriteData {
    Sprite Icon;
    Sprite BigIcon;

    RECORD(Icon, BigIcon);
};

/// The prize of a league or tournament place.
struct GiftReward {
    List<Ref<ICurrency>> Rewards;
    Code::GiftSize GiftSize{};

    RECORD(Rewards, GiftSize);
};

}  // namespace Code
