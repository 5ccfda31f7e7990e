#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

enum class CustomGiftSize { DiggingChest, KeysChest };

/// Dresses the claim window's gift as an event's chest.
struct ClaimRewardCustomData {
    CustomGiftSize Size{};
    /// Drawn over a keys chest, in that colour.
    Sprite AdditionalSprite{};
    Engine::Color Color{1, 1, 1, 1};
};

/// Shows one of the claim window's rewards as a stack of collections.
struct CollectionsStackData {
    int RewardIndex = 0;
    List<Sprite> Pictures{};
    List<int> LevelCounts{};
};

}  // namespace Code
