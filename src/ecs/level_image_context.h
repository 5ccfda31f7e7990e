/*
 * Generates the types of the store of board cells from a component table. The includes and forward
 * declarations come first, so their names are known when it is expanded.
 */
#pragma once

#include "ecs/components/bomb_cell_type.h"
#include "ecs/components/color_state.h"
#include "ecs/store/store.h"
#include "levels/data/arrow_direction.h"

namespace Engine {
class Behaviour;
}

namespace Code {

class LevelArrowView;
class LevelPixelView;
class ParticleView;

}  // namespace Code

// LevelImageContext, LevelImageEntity and LevelImageMatcher.
#define CONTEXT LevelImage
#define TABLE "ecs/components/level_image.inc"
#include "ecs/store/declare_context.inc"
