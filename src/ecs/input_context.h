#pragma once

#include "ecs/components/input_values.h"
#include "ecs/store/store.h"

namespace Code {

class ItemEntity;
class LevelImageEntity;
class MetaCameraView;

}  // namespace Code

// InputContext, InputEntity and InputMatcher.
#define CONTEXT Input
#define TABLE "ecs/components/input.inc"
#include "ecs/store/declare_context.inc"
