/*
 * Defines the level context from the table its header also uses.
 */
#include "ecs/level_context.h"

#define CONTEXT Level
#define TABLE "ecs/components/level.inc"
#include "ecs/store/define_context.inc"
