#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

/// The cup of a calendar month.
struct CupViewData : DataModel {
    Sprite CupIcon;

    DERIVED_RECORD(DataModel, CupIcon);
};

}  // namespace Code
