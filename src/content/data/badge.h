#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

/// A badge has a picture and a name for each tier. Tiers beyond the lists take their last entry.
struct Badge : DataModel {
    List<Sprite> Sprites;
    List<std::string> Terms;

    DERIVED_RECORD(DataModel, Sprites, Terms);

    Sprite GetSprite(int tier) const;
    std::string GetTerm(int tier) const;
};

}  // namespace Code
