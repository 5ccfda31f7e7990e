#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

/// One page of a pictured explanation.
struct TutorialSlideData {
    Engine::Sprite Sprite;
    float Scale = 1;
    std::string DescriptionTerm;

    RECORD(Sprite, Scale, DescriptionTerm);
};

}  // namespace Code
