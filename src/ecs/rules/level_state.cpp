/*
 * Keeps the level's timer in step with its progress, and tells which event and which kind of
 * hearts the level is played with. The timer changes all go through SetLevelTimer, and both
 * infinite-lives checks build on IsEventEnergy, so without a travel event they never read its
 * energy.
 */
#include "ecs/rules/level_state.h"

#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "events/book/book_event.h"
#include "events/travel/travel_event.h"
#include "playerdata/model/level_progress.h"

namespace Code::EcsExtensions {

void SetLevelTimer(LevelContext& level, float seconds) {
    level.ReplaceLevelTimer(seconds);
    level.LevelProgress()->TimeRemaining = seconds;
}

void AddTimeToLevelTimer(LevelContext& level, float seconds) {
    SetLevelTimer(level, level.LevelTimer() + seconds);
    // TimeAdded sums what was given, and removing time later does not lower it.
    level.LevelProgress()->TimeAdded += seconds;
}

void RemoveTimeFromLevelTimer(LevelContext& level, float seconds) {
    // With 3 seconds left, removing 5 gives max(0, -2), so 0.
    SetLevelTimer(level, std::max(0.0f, level.LevelTimer() - seconds));
}

bool IsEventEnergy(const LevelContext& level) {
    if (!level.hasTravelEvent() || !level.TravelEvent()) return false;
    return level.TravelEvent()->IsEventEnergyEnabled();
}

bool IsEventInfiniteEnergy(const LevelContext& level) {
    if (!IsEventEnergy(level)) return false;
    return level.TravelEvent()->HasInfiniteEnergy();
}

bool HasInfiniteLives(const LevelContext& level) {
    // Under event energy the level's own infinite hearts flag is not looked at.
    return IsEventEnergy(level) ? IsEventInfiniteEnergy(level) : level.isInfiniteHearts();
}

bool IsCommonKeysEvent(const LevelContext& level) {
    return level.hasCommonKeysEvent() && level.CommonKeysEvent();
}

bool IsHalloweenCauldron(const LevelContext& level) {
    return level.hasBookEvent() && level.BookEvent() &&
           level.BookEvent()->Data->EventMechanic == EventMechanic::HalloweenCauldron;
}

void UpdateColorState(Handle<LevelImageEntity> cell, ColorState state, float delay, bool instant, bool organic) {
    cell->ReplaceColorState(state)->ReplaceColorUpdateRequest(delay, instant, organic);
}

}  // namespace Code::EcsExtensions
