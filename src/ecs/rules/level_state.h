#pragma once

#include "ecs/components/color_state.h"
#include "foundation/prelude.h"

namespace Code {

class LevelContext;
class LevelImageEntity;

namespace EcsExtensions {

// The timer of a timed level. Each of these also copies the time left into the level's progress.
void SetLevelTimer(LevelContext& level, float seconds);
void AddTimeToLevelTimer(LevelContext& level, float seconds);
// Stops at 0.
void RemoveTimeFromLevelTimer(LevelContext& level, float seconds);

// Whether the hearts are the energy of the travel event that the level is played for.
bool IsEventEnergy(const LevelContext& level);
bool IsEventInfiniteEnergy(const LevelContext& level);
// Whether a wrong move costs no life now. A travel event's endless energy spares its level only while it lasts, though
// the level began under it.
bool HasInfiniteLives(const LevelContext& level);
// Whether the hearts are the keys of a keys event.
bool IsCommonKeysEvent(const LevelContext& level);
// Whether the baskets are cauldrons, and the eggs ingredients.
bool IsHalloweenCauldron(const LevelContext& level);

void UpdateColorState(Handle<LevelImageEntity> cell, ColorState state, float delay, bool instant, bool organic);

}  // namespace EcsExtensions
}  // namespace Code
