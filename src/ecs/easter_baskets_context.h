#pragma once

#include "ecs/store/store.h"

namespace Code {

class EasterBasketLevelView;

// An egg on its way into a basket.
struct ReceivedEggData {
    int SpriteIndex = 0;
    int EggCellIndex = 0;
};

}  // namespace Code

// EasterBasketsContext, EasterBasketsEntity and EasterBasketsMatcher.
#define CONTEXT EasterBaskets
#define TABLE "ecs/components/easter_baskets.inc"
#include "ecs/store/declare_context.inc"
