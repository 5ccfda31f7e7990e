/*
 * Defines the View context from its component table; both macros must precede the include.
 */
#include "ecs/view_context.h"

#define CONTEXT View
#define TABLE "ecs/components/view.inc"
#include "ecs/store/define_context.inc"
