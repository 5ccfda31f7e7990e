#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {

class ParticleView;

/// The look of gold cells, on the board and wherever they are counted.
struct GoldenTileSkin : DataModel {
    Sprite Cell;
    Sprite Flying;
    Sprite Combo;
    Sprite Reward;
    Sprite MultiReward;
    Sprite MultiplyTile;
    Template<ParticleView> GoldenTrailParticle;
    Code::TextSpriteID TextSpriteID{};

    DERIVED_RECORD(DataModel, Cell, Flying, Combo, Reward, MultiReward, MultiplyTile, GoldenTrailParticle,
                   TextSpriteID);
};

}  // namespace Code
