#pragma once

#include "levels/data/halloween_ingredient.h"
#include "views/level/mechanics/easter_basket_level_view.h"

namespace Engine {
class ParticleSystem;
}

namespace Code {

/// A cauldron in place of a basket. It has one slot for each type of ingredient, and most make it steam.
class HalloweenCauldronLevelView : public EasterBasketLevelView {
public:
    /// As large as the cells that the ingredient covers.
    static Sprite GetIngredientSprite(HalloweenIngredientType type);

    void Build();
    EggSlot SlotFor(int place, int spriteIndex, const List<Sprite>& eggSprites) const override;

    void Reset() override;
    void SetEggSprite(const Sprite& sprite, int index) override;
    Promise<> SetEggSpriteWithAnimation(const Sprite& sprite, int index) override;
    Promise<> PlayDisappear();
    Promise<> PlayOpening() override { return PlayDisappear(); }

    void PlayIngredientFog(HalloweenIngredientType type);
    void StopIngredientFogs();

private:
    void AddFog(HalloweenIngredientType type, Color color);

    Dictionary<HalloweenIngredientType, Handle<ParticleSystem>> _fogs;
};

}  // namespace Code
