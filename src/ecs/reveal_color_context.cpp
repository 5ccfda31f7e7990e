/*
 * Defines the RevealColor context from the table its header also uses.
 */
#include "ecs/reveal_color_context.h"

#define CONTEXT RevealColor
#define TABLE "ecs/components/reveal_color.inc"
#include "ecs/store/define_context.inc"
