#pragma once

#include "ecs/store/store.h"

// ViewContext, ViewEntity and ViewMatcher.
#define CONTEXT View
#define TABLE "ecs/components/view.inc"
#include "ecs/store/declare_context.inc"
