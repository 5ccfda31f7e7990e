/*
 * Turns game signals into quest progress. Each kind connects its signals in Subscribe and
 * disconnects the same ones in Dispose, while its handlers decide what counts from the quest's
 * record, the config or the entity's components. Reaching the target makes UpdateProgress call
 * Dispose, so a handler can be disconnected while it is still running and should do nothing after
 * that call that relies on the subscription.
 */
#include "events/quests/daily_quest_kinds.h"

#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "ecs/level_image_context.h"
#include "ecs/reveal_color_context.h"
#include "events/quests/daily_quest_progress.h"
#include "levels/level_complete_listener.h"
#include "states/level/boosters/boosters_controller.h"

namespace Code {

REGISTER_SERVICE(CompleteAnyLevelsQuest);
REGISTER_SERVICE(CompleteTypedLevelsQuest);
REGISTER_SERVICE(UnlockArrowsDailyQuest);
REGISTER_SERVICE(UseBoosterQuest);
REGISTER_SERVICE(CompleteAnyEventLevels);
REGISTER_SERVICE(OpenColorsDailyQuest);
REGISTER_SERVICE(PaintSquaresDailyQuest);

void CompleteAnyLevelsQuest::Subscribe() {
    // Each mode raises its own signal, so both are needed; a win adds one whatever its type or
    // arrow count.
    _levels.OnLevelComplete.Connect(this, [this] { UpdateProgress(1); });
    _levels.OnLinesLevelComplete.Connect(this, [this] { UpdateProgress(1); });
}

void CompleteAnyLevelsQuest::Dispose() {
    _levels.OnLevelComplete.Disconnect(*this);
    _levels.OnLinesLevelComplete.Disconnect(*this);
}

void CompleteTypedLevelsQuest::Subscribe() {
    _levels.OnLevelComplete.Connect(this, &CompleteTypedLevelsQuest::OnLevelComplete);
}

// Lines levels never reach this check, since only the other mode's signal is connected.
void CompleteTypedLevelsQuest::OnLevelComplete(LevelType type) {
    if (type == Progress->LevelType) UpdateProgress(1);
}

void CompleteTypedLevelsQuest::Dispose() {
    _levels.OnLevelComplete.Disconnect(*this);
}

void UnlockArrowsDailyQuest::Subscribe() {
    _cells.GetGroup(LevelImageMatcher::UnlockedArrow)
        .OnEntityAdded.Connect(this, [this](Handle<LevelImageEntity> cell) {
            // Being in the unlocked group is not enough: the cell must also carry an arrow view
            // and a direction to count.
            if (cell->isUnlockedArrow() && cell->hasLevelArrowView() && cell->hasArrowDirection()) UpdateProgress(1);
        });
    _levels.OnLinesLevelComplete.Connect(this, &UnlockArrowsDailyQuest::OnLinesLevelComplete);
}

void UnlockArrowsDailyQuest::OnLinesLevelComplete(int arrowCount, bool) {
    // Capped at what is still missing: at 45 of 50, a level with 12 arrows adds 5. Once the target
    // is met the result is zero or less and nothing is added.
    const int amount = std::min(arrowCount, Progress->Target - Progress->Current);
    if (amount > 0) UpdateProgress(amount);
}

void UnlockArrowsDailyQuest::Dispose() {
    // Must name the same group as Subscribe, or the handler would stay connected.
    _cells.GetGroup(LevelImageMatcher::UnlockedArrow).OnEntityAdded.Disconnect(*this);
    _levels.OnLinesLevelComplete.Disconnect(*this);
}

void UseBoosterQuest::Subscribe() {
    _boosters.OnBoosterUsed.Connect(this, &UseBoosterQuest::OnBoosterUsed);
}

void UseBoosterQuest::OnBoosterUsed(BoosterType type) {
    if (type == Progress->BoosterType) UpdateProgress(1);
}

void UseBoosterQuest::Dispose() {
    _boosters.OnBoosterUsed.Disconnect(*this);
}

void CompleteAnyEventLevels::Subscribe() {
    _levels.OnLevelComplete.Connect(this, &CompleteAnyEventLevels::OnLevelComplete);
    _levels.OnLinesLevelComplete.Connect(this, &CompleteAnyEventLevels::OnLinesLevelComplete);
}

void CompleteAnyEventLevels::OnLevelComplete(LevelType type) {
    // The list is read from the config at each win, not kept from the time of subscription.
    if (_configs.DailyQuestConfig->EventLevelTypes.Contains(type)) UpdateProgress(1);
}

// The signal itself says whether the level belongs to an event; the arrow count is ignored, so a
// win adds one.
void CompleteAnyEventLevels::OnLinesLevelComplete(int, bool isEventLevel) {
    if (isEventLevel) UpdateProgress(1);
}

void CompleteAnyEventLevels::Dispose() {
    _levels.OnLevelComplete.Disconnect(*this);
    _levels.OnLinesLevelComplete.Disconnect(*this);
}

void OpenColorsDailyQuest::Subscribe() {
    _colors.GetGroup(RevealColorMatcher::UnlockedOrganically)
        .OnEntityAdded.Connect(this, [this](Handle<RevealColorEntity> color) {
            // The colour must still hold its reveal request as well as the organic mark when it
            // enters the group.
            if (color->hasRequestRevealColor() && color->isUnlockedOrganically()) UpdateProgress(1);
        });
}

void OpenColorsDailyQuest::Dispose() {
    _colors.GetGroup(RevealColorMatcher::UnlockedOrganically).OnEntityAdded.Disconnect(*this);
}

void PaintSquaresDailyQuest::Subscribe() {
    _cells.GetGroup(LevelImageMatcher::ColorUpdateRequest)
        .OnEntityAdded.Connect(this, [this](Handle<LevelImageEntity> cell) {
            // Only organic requests on cells already in the unlocked state count. The state's
            // presence is tested before its value is read, so a cell without one is skipped.
            if (cell->colorUpdateRequest().Organic && cell->hasColorState() &&
                cell->colorState().Value == ColorState::Unlocked) {
                UpdateProgress(1);
            }
        });
}

void PaintSquaresDailyQuest::Dispose() {
    _cells.GetGroup(LevelImageMatcher::ColorUpdateRequest).OnEntityAdded.Disconnect(*this);
}

}  // namespace Code
