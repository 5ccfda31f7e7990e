/*
 * Defines the Tweeners context from its component table; both macros must precede the include.
 */
#include "ecs/tweeners_context.h"

#define CONTEXT Tweeners
#define TABLE "ecs/components/tweeners.inc"
#include "ecs/store/define_context.inc"
