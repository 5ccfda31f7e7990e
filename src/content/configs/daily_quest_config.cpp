/*
 * Gives the secret levels in their final order and turns a quest's progress into its translated
 * description.
 */
#include "content/configs/daily_quest_config.h"

#include "engine/text/localization.h"
#include "events/quests/daily_quest_progress.h"

namespace Code {

// The null stands for the alternative list, which daily quests do not have.
const List<std::string>& DailyQuestConfig::GetLevels() {
    return _modifiedLevels.Get(Levels, nullptr, LevelSwapDataMultiple);
}

std::string DailyQuestConfig::GetTerm(const DailyQuestProgress& progress) const {
    using Localization::Translate;
    // Without a default case, a value outside the enum falls through to the throw.
    switch (progress.Type) {
        case DailyQuestType::CompleteAnyLevels: return Translate(CompleteAnyLevelsTerm);
        // The level type is the index, so the terms must follow the enum's order.
        case DailyQuestType::CompleteTypeLevels: return Translate(CompleteLevelsTerms[progress.LevelType]);
        case DailyQuestType::UnlockArrows: return Translate(UnlockArrowsTerm);
        case DailyQuestType::UseBooster: return Translate(UseBoostersTerms[progress.BoosterType]);
        case DailyQuestType::CompleteAnyEventLevels: return Translate(CompleteAnyEventLevelsTerm);
    }
    throw std::out_of_range(Format("{0} is no kind of daily quest", progress.Type));
}

}  // namespace Code
