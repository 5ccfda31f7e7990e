#pragma once

#include "ecs/store/store.h"
#include "engine/tween/tween.h"

namespace Code {

class IItemMergeView;

}  // namespace Code

// TweenersContext, TweenersEntity and TweenersMatcher.
#define CONTEXT Tweeners
#define TABLE "ecs/components/tweeners.inc"
#include "ecs/store/declare_context.inc"
