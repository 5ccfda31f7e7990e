#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "events/event_data_model.h"
#include "foundation/utils/gradient_colors.h"

namespace Code {

class ParticleView;

NAMED_ENUM(EventMechanic, Secret, HardSecret, ValentinesDoubleArrows, EasterBoxes, BigArrows, LockedAreas, None,
           LongArrows, HalloweenCauldron);

/// What a book event is made of.
// UNFINISHED: its pages, rewards and looks, and its record; a level's start reads these fields
struct BookEventData : EventDataModel {
    Code::EventMechanic EventMechanic = Code::EventMechanic::None;
    std::string LongArrowSkinId;
    std::string HardSecretSkinId;
    Sprite ArrowSprite;
    Sprite ArrowDecorationSpriteHorizontal;
    Sprite ArrowDecorationSpriteVertical;
    Template<ParticleView> TrailParticle;
    Template<ParticleView> GlowParticle;
    List<Sprite> EggSprites;
    Sprite BasketSpriteFront;
    Sprite BasketSpriteBack;
    std::string EasterEggClickTerm;
    std::string EasterBasketClickTerm;
    std::string HalloweenCauldronClickTerm;
    std::string HalloweenIngredientClickTerm;

    // The background of the win screen.
    Sprite WinPattern;
    GradientColors WinColors;
    Color WinPatternColor;
    float WinPatternRotation = 0;

    EventDataType Type() const override { return EventDataType::BookEvent; }
};

}  // namespace Code
