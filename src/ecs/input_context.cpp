/*
 * Defines the input context from the table its header also uses.
 */
#include "ecs/input_context.h"

#define CONTEXT Input
#define TABLE "ecs/components/input.inc"
#include "ecs/store/define_context.inc"
