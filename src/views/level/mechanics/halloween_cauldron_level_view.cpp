/*
 * Reuses the basket's body, slots and animations for a cauldron in which each ingredient type owns
 * a fixed slot. SlotFor turns the sprite index into both picture and slot, and the two egg setters
 * use that slot index as the type whose fog to start. Fogs loop until Reset or StopIngredientFogs
 * stops them.
 */
#include "views/level/mechanics/halloween_cauldron_level_view.h"

#include "engine/scene/template.h"
#include "engine/world/particle_system.h"

namespace Code {

REGISTER_TEMPLATE(HalloweenCauldronLevelView);

Sprite HalloweenCauldronLevelView::GetIngredientSprite(HalloweenIngredientType type) {
    switch (type) {
        case HalloweenIngredientType::Spider: return Sprite("mechanics/ingredient_spider");
        case HalloweenIngredientType::Pumpkin: return Sprite("mechanics/ingredient_pumpkin");
        case HalloweenIngredientType::Mushroom: return Sprite("mechanics/ingredient_mushroom");
        case HalloweenIngredientType::Feather: return Sprite("mechanics/ingredient_feather");
        case HalloweenIngredientType::Frog: return Sprite("mechanics/ingredient_frog");
        case HalloweenIngredientType::Candy: return Sprite("mechanics/ingredient_candy");
        case HalloweenIngredientType::Bat: return Sprite("mechanics/ingredient_bat");
    }
    // Reached when a number cast to the type matches none of the cases. The slot then gets an
    // empty sprite.
    return {};
}

void HalloweenCauldronLevelView::Build() {
    // It covers three cells across, where a basket covers two. The slots go by ingredient type.
    Self().SetLocalScale(1.5f);
    // Poses are scaled along with the view: the first slot's 0.42 appears as 0.63, and its x of
    // -0.45 as -0.675. The position in this list is the numeric value of the type, so reordering
    // either one moves ingredients to other slots.
    BuildBody({{{-0.45f, 0.5f}, 0.42f, 15},
               {{0, 0.58f}, 0.26f, 0},
               {{0.42f, 0.66f}, 0.34f, -14},
               {{-0.3f, 0.78f}, 0.34f, 16},
               {{0.55f, 0.48f}, 0.4f, -12},
               {{0.2f, 0.84f}, 0.4f, 20},
               {{-0.05f, 0.98f}, 0.32f, 0}});
    // This Build doesn't run the basket's own, so no explosion particle is spawned here.
    // PlayOpening therefore leads to PlayDisappear, which doesn't need one.
    SetSprite(Sprite("mechanics/cauldron_front"), Sprite("mechanics/cauldron_back"));
    // Frog and Bat get no fog, and PlayIngredientFog passes over them.
    AddFog(HalloweenIngredientType::Spider, Color::Hex(0x8E5CFF));
    AddFog(HalloweenIngredientType::Pumpkin, Color::Hex(0xFF8A3D));
    AddFog(HalloweenIngredientType::Mushroom, Color::Hex(0xFF5A6A));
    AddFog(HalloweenIngredientType::Feather, Color::Hex(0x3EC6F5));
    AddFog(HalloweenIngredientType::Candy, Color::Hex(0xFF7EB3));
}

// Creates the fog idle: PlayOnEnable is off, and it waits for PlayIngredientFog. As a child of the
// body it moves and scales with the cauldron.
void HalloweenCauldronLevelView::AddFog(HalloweenIngredientType type, Color color) {
    ParticleSystem& fog = _body->AddChild("Fog").SetLocalPosition({0, 0.5f}).Add<ParticleSystem>();
    // That is 1620, above the front sprite, which is at 1609 with seven slots.
    fog.SortingOrder = BaseOrder + 20;
    fog.Settings = {.Sprites = {Sprite("board/dot")},
                    .Colors = {color},
                    .Loop = true,
                    .PlayOnEnable = false,
                    .RateOverTime = 3,
                    .Box = {1.1f, 0.1f},
                    .Spread = 30,
                    .StartLifetime = {0.9f, 1.4f},
                    .StartSpeed = {0.5f, 0.9f},
                    .StartSize = {0.25f, 0.45f},
                    .SizeOverLife = {0.4f, 1, 1.3f},
                    .AlphaOverLife = {0, 0.6f, 0}};
    _fogs.Set(type, fog);
}

// The place of arrival is ignored. A spriteIndex of 2 goes to slot 2 even if it is the first to
// arrive, and the sprite list of the caller isn't used either.
EasterBasketLevelView::EggSlot HalloweenCauldronLevelView::SlotFor(int, int spriteIndex, const List<Sprite>&) const {
    return {GetIngredientSprite(static_cast<HalloweenIngredientType>(spriteIndex)), spriteIndex};
}

void HalloweenCauldronLevelView::Reset() {
    EasterBasketLevelView::Reset();
    // The basket's Reset knows nothing of the fogs, and since they loop they would still be
    // running when the view is reused.
    StopIngredientFogs();
}

void HalloweenCauldronLevelView::SetEggSprite(const Sprite& sprite, int index) {
    EasterBasketLevelView::SetEggSprite(sprite, index);
    PlayIngredientFog(static_cast<HalloweenIngredientType>(index));
}

Promise<> HalloweenCauldronLevelView::SetEggSpriteWithAnimation(const Sprite& sprite, int index) {
    const auto type = static_cast<HalloweenIngredientType>(index);
    // The fog waits for the promise and not for the full animation: the promise also resolves when
    // another animation cuts this one short, and it is already resolved when the slot index is out
    // of range.
    return EasterBasketLevelView::SetEggSpriteWithAnimation(sprite, index).Then(this, [this, type] {
        PlayIngredientFog(type);
    });
}

// Takes 0.35 seconds and leaves the body at scale 0, until Reset restores it.
Promise<> HalloweenCauldronLevelView::PlayDisappear() {
    return Play(Tweens::Sequence(this)
                    .Append(Tweens::PunchScale(_body, 0.15f, 0.15f, 0, 0))
                    .Append(Tweens::Scale(_body, 0, 0.2f)));
}

void HalloweenCauldronLevelView::PlayIngredientFog(HalloweenIngredientType type) {
    // A type without a fog gives an empty handle, so any type can be passed.
    if (const auto fog = _fogs.GetOr(type)) fog->Play();
}

void HalloweenCauldronLevelView::StopIngredientFogs() {
    for (const auto& fog : _fogs.Values()) fog->Stop();
}

}  // namespace Code
