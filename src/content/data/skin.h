#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

/// The sprites that a skin draws cells and arrows with.
struct ISkinBase {
    virtual ~ISkinBase() = default;
};

/// One set of sprites, turned to each direction.
struct DefaultSkinBase : ISkinBase {
    Sprite Default;
    Sprite Golden;
    Sprite Arrow;

    RECORD(Default, Golden, Arrow);
};

/// A set of sprites for each `ArrowDirection`.
struct DirectionalSkinBase : ISkinBase {
    List<Sprite> Default;
    List<Sprite> Golden;
    List<Sprite> Arrow;

    RECORD(Default, Golden, Arrow);
};

/// The look of the board's arrows. The lists go by `ArrowDirection`.
struct Skin : DataModel {
    Ref<ISkinBase> SkinBase;
    Sprite Secret;
    Sprite ShopIconRef;
    List<Vector2> TrailOffsets;
    float TrailLifetime = 0.175f;
    float TrailWidthScale = 1;
    List<Vector2> ArrowOffsets;
    List<Vector2> QuestionMarkOffsets;
    float QuestionMarkScale = 1;
    List<Sprite> ArrowShadows;

    DERIVED_RECORD(DataModel, SkinBase, Secret, ShopIconRef, TrailOffsets, TrailLifetime, TrailWidthScale, ArrowOffsets,
                   QuestionMarkOffsets, QuestionMarkScale, ArrowShadows);
};

}  // namespace Code
