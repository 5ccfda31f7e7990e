#pragma once

#include "ecs/components/particle_type.h"
#include "ecs/store/store.h"

namespace Code {

class ParticleView;

}  // namespace Code

// ItemContext, ItemEntity and ItemMatcher.
#define CONTEXT Item
#define TABLE "ecs/components/item.inc"
#include "ecs/store/declare_context.inc"
