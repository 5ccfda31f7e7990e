/*
 * Defines the context's members by expanding its component table through a shared include, which
 * reads both macros.
 */
#include "ecs/easter_baskets_context.h"

#define CONTEXT EasterBaskets
#define TABLE "ecs/components/easter_baskets.inc"
#include "ecs/store/define_context.inc"
