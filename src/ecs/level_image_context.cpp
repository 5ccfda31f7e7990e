/*
 * Defines the cell context from the table its header also uses.
 */
#include "ecs/level_image_context.h"

#define CONTEXT LevelImage
#define TABLE "ecs/components/level_image.inc"
#include "ecs/store/define_context.inc"
