/*
 * Generates the types of the level store from its component table.
 */
#pragma once

#include "ecs/components/level_values.h"
#include "ecs/store/store.h"

// LevelContext, LevelEntity and LevelMatcher.
#define CONTEXT Level
#define TABLE "ecs/components/level.inc"
#include "ecs/store/declare_context.inc"
