/*
 * Generates the types of the RevealColor store from its component table.
 */
#pragma once

#include "ecs/components/color_state.h"
#include "ecs/store/store.h"

// RevealColorContext, RevealColorEntity and RevealColorMatcher.
#define CONTEXT RevealColor
#define TABLE "ecs/components/reveal_color.inc"
#include "ecs/store/declare_context.inc"
