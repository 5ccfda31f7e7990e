#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

class ParticleView;

/// The look of the cells in book events that take several stages to uncover.
struct HardSecretSkin : DataModel {
    List<Sprite> HardSecretSprites;
    Template<ParticleView> SecretParticleView;

    DERIVED_RECORD(DataModel, HardSecretSprites, SecretParticleView);
};

}  // namespace Code
