/*
 * Defines the item context from the table its header also uses.
 */
#include "ecs/item_context.h"

#define CONTEXT Item
#define TABLE "ecs/components/item.inc"
#include "ecs/store/define_context.inc"
