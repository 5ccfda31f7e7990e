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

/// The bar on the screen behind the claim window that paid its prize. The window draws it again over itself, lit and
/// full, where it stands, so that the gift is seen to come out of it. Rectangles and sizes are screen pixels.
struct ClaimRewardOrigin {
    std::string Term;
    Engine::Rect Panel{};
    Engine::Rect Label{};
    Engine::Rect Divider{};
    Engine::Rect Bar{};
    float FontSize = 0;
    Engine::Color TextColor{};
    Engine::Color DividerColor{};
    Engine::Color FillColor{};
};

/// Shows one of the claim window's rewards as a stack of collections.
struct CollectionsStackData {
    int RewardIndex = 0;
    List<Sprite> Pictures{};
    List<int> LevelCounts{};
};

}  // namespace Code
